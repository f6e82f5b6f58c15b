#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

/// A rectangle that catches the pointer for the listeners on its node, and keeps it from whatever lies beneath.
///
/// It catches nothing while it is disabled, inactive, clipped away or under a node of alpha 0.
class HitArea : public Component {
public:
    static void Describe(Fields<HitArea>& a_fields);

    /// The node's hit area, added if it has none.
    static HitArea& On(Node& a_node);

    /// Its own size, or else that of the first drawable on or below its node.
    Rect LocalRect() const;
    void SetSize(Vec2 a_size) { m_size = a_size; }
    void SetRect(const Rect& a_rect) {
        m_size = a_rect.m_size;
        m_center = a_rect.Center();
    }

    /// It ranks like a drawable of this order: its own, or else that of the drawable on its node.
    int Order() const;

    /// A tap on it counts as one that hit no widget.
    bool PassesTapOn() const { return m_passesTapOn; }
    void SetPassesTapOn(bool a_passes) { m_passesTapOn = a_passes; }

    /// The camera through which it can be touched now, or null.
    Camera* TouchCamera() const;
    bool Contains(Vec2 a_screenPoint) const;
    bool IsAbove(const HitArea& a_other) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 m_size{0};
    Vec2 m_center{0};
    std::optional<int> m_order;
    bool m_passesTapOn = false;
};

}  // namespace engine
