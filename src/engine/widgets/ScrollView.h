#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerListener.h"

namespace engine {

class CenterOnChild;
class ScrollBar;

/// A clipped window onto a larger content node, which the finger drags and flings along one axis.
///
/// The window is centred on the view's node and the content is a child of that node. The view places the content
/// along the axis itself, and follows it as it grows and shrinks. It moves in unscaled time.
class ScrollView : public Component, public PointerListener {
public:
    enum class Axis { Vertical, Horizontal };

    static void Describe(Fields<ScrollView>& a_fields);

    Node* Content() const;
    ScrollBar* Bar() const;

    /// False when the whole content fits in the window.
    bool CanScroll() const { return FindRange().Length() > 0; }
    /// From 0 at the top or left to 1 at the other end; 0 when the content fits.
    float Progress() const;
    /// These three stop any movement.
    void SetProgress(float a_progress);
    void ResetPosition() { SetProgress(0); }
    /// Brings a descendant of the content as near to the start of the window as the content allows.
    void ScrollTo(const Node& a_item);
    void StopMovement();

    /// The child of the content whose middle is nearest to the window's.
    Node* MiddleChild() const { return ChildNearest(Offset()); }
    /// Eases a child of the content to the window's middle; the strength is the rate of approach, per second.
    void SpringTo(Node& a_child, float a_strength);
    /// The child that it is easing to or resting on; null once it is dragged or placed otherwise.
    Node* SpringTarget() const;

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    bool TakesDrags() const override { return true; }
    void OnGrab(bool a_isHeld) override;
    void OnDragStart() override;
    void OnDrag() override;

private:
    /// A stretch along the axis, counted downwards or to the right.
    struct Span {
        float Length() const { return m_end - m_start; }
        float Clamp(float a_value) const { return std::clamp(a_value, m_start, m_end); }

        float m_start = 0;
        float m_end = 0;
    };

    float Along(Vec2 a_point) const { return m_axis == Axis::Vertical ? -a_point.y : a_point.x; }
    float WindowLength() const { return m_axis == Axis::Vertical ? m_size.y : m_size.x; }
    CenterOnChild* Centering() const;
    /// What a node and its descendants cover, in the content's coordinates.
    Span SpanOf(const Node& a_node) const;
    /// The points of the content that can be brought to the window's middle.
    Span FindRange() const;
    Node* ChildNearest(float a_offset) const;

    /// The point of the content that is at the window's middle.
    float Offset() const { return FindRange().m_start + m_scrolled; }
    void Spring(const Span& a_range, float a_seconds);
    void Coast(const Span& a_range, float a_seconds);
    void Show(const Span& a_range);

    Ref<Node> m_content;
    Ref<ScrollBar> m_bar;
    Vec2 m_size{0};
    Axis m_axis = Axis::Vertical;
    float m_padding = 0;

    /// The distance from the start of the range; beyond its ends while the content is pulled too far.
    float m_scrolled = 0;
    float m_velocity = 0;
    Ref<Node> m_springTarget;
    float m_springStrength = 0;
    bool m_isHeld = false;
    bool m_isDragged = false;
    float m_lastPointer = 0;
};

}  // namespace engine
