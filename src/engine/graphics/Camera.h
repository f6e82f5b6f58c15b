#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/graphics/Ray.h"

namespace engine {

class RenderTexture;

/// Shows some layers of the scene, looking along its node's +z, on the screen or in a texture.
class Camera : public Component {
public:
    enum class Projection { Orthographic, Perspective };

    static void Describe(Fields<Camera>& a_fields);

    Camera();
    ~Camera() override;

    /// The cameras that are switched on, in drawing order. Good until one is switched on or off.
    static std::span<Camera* const> All();
    /// The topmost camera that shows the node's layer on the screen, or null.
    static Camera* For(const Node& a_node);
    /// The lowest camera that shows the default layer on the screen, or null.
    static Camera* Main();

    bool IsOrthographic() const { return m_projection == Projection::Orthographic; }
    void SetProjection(Projection a_projection) { m_projection = a_projection; }
    /// Half the height that an orthographic camera sees, in its node's units.
    float Size() const { return m_size; }
    void SetSize(float a_size) { m_size = a_size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float a_degrees) { m_fieldOfView = a_degrees; }
    float Depth() const { return m_depth; }
    void SetDepth(float a_depth) { m_depth = a_depth; }
    Color Background() const { return m_background; }
    void SetBackground(Color a_color) { m_background = a_color; }
    void SetLayers(LayerMask a_layers) { m_layers = a_layers; }
    bool Shows(const Node& a_node) const;

    /// Width over height.
    float Aspect() const;
    /// The part of the screen that it draws in, in screen points.
    Rect ScreenRect() const;

    bool DrawsToScreen() const { return m_textureSize.x < 1 || m_textureSize.y < 1; }
    /// Null when it draws to the screen.
    RenderTexture* TargetTexture();

    Mat4 WorldToClip() const;
    Vec2 WorldToScreen(Vec3 a_point) const;
    /// The point under a screen point, at a distance in front of the camera.
    Vec3 ScreenToWorld(Vec2 a_point, float a_distance = 0) const;
    /// An orthographic camera sees behind itself too, so its rays start well back.
    Ray ScreenToRay(Vec2 a_point) const;
    /// The upright bounds on the screen of a rectangle in a node's coordinates.
    Rect ScreenBounds(const Node& a_node, const Rect& a_rect) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfExtentAt(float a_distance) const;

    Projection m_projection = Projection::Orthographic;
    float m_size;
    float m_fieldOfView = 60;
    LayerMask m_layers = LayerMask::All();
    float m_depth = 0;
    Color m_background{0, 0, 0, 0};
    Rect m_viewport{{0, 0}, {1, 1}};
    Vec2 m_textureSize{0, 0};
    std::unique_ptr<RenderTexture> m_texture;
};

}  // namespace engine
