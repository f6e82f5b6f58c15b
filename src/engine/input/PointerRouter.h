#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class HitArea;
class Node;

/// Finds what the pointer is on, and turns its presses, moves and releases into messages for the listeners there.
class PointerRouter {
public:
    /// How far a tap may drift, in reference pixels.
    static constexpr float kTapSlack = 16;

    static PointerRouter& Shared();

    /// The node whose listeners hear the taps that hit no widget. It is held weakly.
    Node* TapReceiver() const;
    void SetTapReceiver(Node* a_receiver);

    /// While off, nobody hears of new presses, and one under way is released without a click. `Input` is unaffected.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool a_isEnabled) { m_isEnabled = a_isEnabled; }

    /// The press under way will not end in a click.
    void CancelClick() { m_press.m_canClick = false; }

    /// The pointer, and the place where it was last pressed, in a node's coordinates.
    static std::optional<Vec2> PointerIn(const Node& a_node);
    std::optional<Vec2> PressIn(const Node& a_node) const;

    /// The topmost hit area at a screen point, or null.
    HitArea* AreaAt(Vec2 a_screenPoint) const;

    // For Input and HitArea.
    void Route();
    void Register(HitArea& a_area);
    void Unregister(HitArea& a_area);

private:
    struct Press {
        bool m_isUnderWay = false;
        bool m_canClick = false;
        bool m_hasLeftSlack = false;
        bool m_isDragging = false;
        bool m_hitNoWidget = false;
        Vec2 m_origin{0};
        Ref<Node> m_target;
        Ref<Node> m_grabbed;
        Ref<HitArea> m_area;
        Ref<HitArea> m_over;
    };

    void Begin();
    void Follow();
    void End();
    HitArea* AreaUnderPress() const;
    void MoveOver(HitArea* a_area);

    std::vector<HitArea*> m_areas;
    Ref<Node> m_tapReceiver;
    Press m_press;
    bool m_isEnabled = true;
};

}  // namespace engine
