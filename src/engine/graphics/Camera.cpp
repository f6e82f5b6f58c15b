/*
 * Keeps the enabled cameras in a list sorted by depth and converts between world, clip and screen
 * coordinates. Cameras join the list when enabled and leave it when disabled; lookups go through
 * All(), which sorts it first. Both directions of conversion take the visible extent from
 * HalfExtentAt(), so projecting and unprojecting agree for either kind of projection.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"

namespace engine {
namespace {

constexpr int kDefaultLayer = 0;
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 20000;
constexpr float kWidestFieldOfView = 179;
/// How far behind an orthographic camera its rays start, in its node's units.
constexpr float kRaySetBack = 1000;

struct ActiveCameras {
    std::vector<Camera*> m_list;
};

}  // namespace

void Camera::Describe(Fields<Camera>& a_fields) {
    a_fields.Add("projection", &Camera::m_projection);
    a_fields.Add("size", &Camera::m_size);
    a_fields.Add("fieldOfView", &Camera::m_fieldOfView);
    a_fields.Add("layers", &Camera::m_layers);
    a_fields.Add("depth", &Camera::m_depth);
    a_fields.Add("background", &Camera::m_background);
    a_fields.Add("viewport", &Camera::m_viewport);
    a_fields.Add("textureSize", &Camera::m_textureSize);
}

Camera::Camera() : m_size(Screen::kHeight / 2.0f) {}

// Defined here because the header only declares RenderTexture, and the unique_ptr needs the
// complete type to delete it.
Camera::~Camera() = default;

void Camera::OnEnable() {
    RunLocal<ActiveCameras>().m_list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunLocal<ActiveCameras>().m_list, this);
}

std::span<Camera* const> Camera::All() {
    // An insertion sort: depths can be animated, equal ones keep their order, and nothing is allocated.
    std::vector<Camera*>& list = RunLocal<ActiveCameras>().m_list;
    for (auto next = list.begin(); next != list.end(); ++next) {
        // Everything before next is already sorted, and the rotation slips next in behind the
        // depths not above its own: 0, 2, 1 becomes 0, 1, 2.
        std::rotate(std::ranges::upper_bound(list.begin(), next, (*next)->Depth(), {}, &Camera::Depth), next, next + 1);
    }
    return list;
}

Camera* Camera::For(const Node& a_node) {
    const std::span<Camera* const> cameras = All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->DrawsToScreen() && (*camera)->Shows(a_node)) return *camera;
    }
    return nullptr;
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->DrawsToScreen() && camera->m_layers.Contains(kDefaultLayer)) return camera;
    }
    return nullptr;
}

bool Camera::Shows(const Node& a_node) const {
    return m_layers.Contains(a_node.Layer());
}

float Camera::Aspect() const {
    const Vec2 size = DrawsToScreen() ? ScreenRect().m_size : m_textureSize;
    return size.x / size.y;
}

Rect Camera::ScreenRect() const {
    return {m_viewport.m_min * Screen::Size(), m_viewport.m_size * Screen::Size()};
}

RenderTexture* Camera::TargetTexture() {
    if (DrawsToScreen()) return nullptr;
    if (!m_texture) m_texture = std::make_unique<RenderTexture>();
    // Resized on each call, so a changed texture size takes effect the next time the target is
    // asked for.
    m_texture->Resize(m_textureSize);
    return m_texture.get();
}

Vec2 Camera::HalfExtentAt(float a_distance) const {
    // The limit keeps the half angle below 90 degrees, where the tangent has no finite value. At
    // 90 degrees of view and distance 10, the half height is 10.
    const float halfAngle = glm::radians(std::min(m_fieldOfView, kWidestFieldOfView)) / 2;
    return Vec2(Aspect(), 1) * (IsOrthographic() ? m_size : std::tan(halfAngle) * a_distance);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfExtentAt(kNearPlane);
    // The orthographic scale flattens z to 0 and leaves w at 1, so depth cuts nothing off, even
    // behind the camera. The frustum takes its sides at the near plane, hence the extent at that
    // distance.
    const Mat4 projection = IsOrthographic()
                                ? glm::scale(Mat4(1), Vec3(1.0f / half, 0))
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, kNearPlane, kFarPlane);
    return projection * glm::inverse(GetNode()->WorldMatrix());
}

Vec2 Camera::WorldToScreen(Vec3 a_point) const {
    const Vec4 clip = WorldToClip() * Vec4(a_point, 1);
    const Rect rect = ScreenRect();
    // Holding w at the near distance or more avoids dividing by zero, and keeps points behind a
    // perspective camera from being mirrored through the centre.
    return glm::mix(rect.m_min, rect.Max(), (Vec2(clip) / std::max(clip.w, kNearPlane) + 1.0f) / 2.0f);
}

Vec3 Camera::ScreenToWorld(Vec2 a_point, float a_distance) const {
    const Rect rect = ScreenRect();
    // Maps the camera's rectangle to -1..1: in one that starts at 0 and is 800 wide, x = 600 gives
    // 0.5.
    const Vec2 inView = (a_point - rect.m_min) / rect.m_size * 2.0f - 1.0f;
    return GetNode()->WorldMatrix() * Vec4(inView * HalfExtentAt(a_distance), a_distance, 1);
}

Ray Camera::ScreenToRay(Vec2 a_point) const {
    // At distance 0 a perspective extent shrinks to nothing, so these rays all start at the camera
    // itself and fan out; orthographic ones start at different points and run parallel.
    const Vec3 origin = ScreenToWorld(a_point, IsOrthographic() ? -kRaySetBack : 0);
    return {origin, glm::normalize(ScreenToWorld(a_point, kRaySetBack) - origin)};
}

Rect Camera::ScreenBounds(const Node& a_node, const Rect& a_rect) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // All four corners are projected because rotation or perspective can make any of them the
    // extreme one.
    for (const float x : {a_rect.m_min.x, a_rect.Max().x}) {
        for (const float y : {a_rect.m_min.y, a_rect.Max().y}) {
            const Vec2 corner = WorldToScreen(a_node.LocalToWorld({x, y, 0}));
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    return Rect::FromCorners(low, high);
}

}  // namespace engine
