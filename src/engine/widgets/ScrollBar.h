#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class Sprite;

/// Shows which part of a scroll view's content is in its window, and scrolls it when dragged.
///
/// It lies outside the view's node, which would clip it. Its sprites are hidden while the content fits.
class ScrollBar : public Component, public PointerListener {
public:
    static void Describe(Fields<ScrollBar>& a_fields);

    /// From 0 at the top or left to 1 at the other end.
    float Value() const;
    void SetValue(float a_value);
    /// False when the whole content fits in the window.
    bool CanScroll() const;

    /// This is the node's alpha.
    void SetAlpha(float a_alpha);

    // For the view.
    void Attach(ScrollView& a_view, ScrollView::Axis a_axis);
    void Show(float a_value, float a_visibleShare);

    void OnCreate() override;
    void OnCheck() override;
    bool TakesDrags() const override { return true; }
    void OnGrab(bool a_isHeld) override;
    void OnDrag() override;

private:
    /// The index of the axis in a vector.
    int Dimension() const { return m_axis == ScrollView::Axis::Vertical ? 1 : 0; }
    /// Where along the axis the thumb's middle is at value 1; at 0 it is opposite.
    float EndPlace() const;

    Ref<Sprite> m_track;
    Ref<Sprite> m_thumb;
    Ref<ScrollView> m_view;
    ScrollView::Axis m_axis = ScrollView::Axis::Vertical;
};

}  // namespace engine
