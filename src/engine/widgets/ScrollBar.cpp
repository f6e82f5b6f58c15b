/*
 * Links a thumb on a track to a ScrollView. Attach stores the view and the axis; Show then sizes
 * and places the thumb from the numbers it is given. In the other direction, a grab or drag turns
 * the pointer's place into a value and hands it to the view, without moving the thumb itself.
 */
#include "engine/widgets/ScrollBar.h"

#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/HitArea.h"
#include "engine/input/PointerRouter.h"

namespace engine {
namespace {

constexpr float kMinThumbLength = 56;
constexpr float kTouchWidth = 48;

}  // namespace

void ScrollBar::Describe(Fields<ScrollBar>& a_fields) {
    a_fields.Add("thumb", &ScrollBar::m_thumb).Required();
}

void ScrollBar::OnCreate() {
    m_track = GetNode()->Get<Sprite>();
    // Widens a thin track to at least kTouchWidth each way for the finger. A HitArea already on
    // the node keeps its own size.
    if (!GetNode()->Get<HitArea>()) HitArea::On(*GetNode()).SetSize(glm::max(m_track->Size(), kTouchWidth));
}

void ScrollBar::OnCheck() {
    if (!GetNode()->Get<Sprite>()) throw DataError(Origin(), "a ScrollBar needs a Sprite on its node, as its track");
}

float ScrollBar::Value() const {
    return m_view ? m_view->Progress() : 0;
}

void ScrollBar::SetValue(float a_value) {
    if (m_view) m_view->SetProgress(a_value);
}

bool ScrollBar::CanScroll() const {
    return m_view && m_view->CanScroll();
}

void ScrollBar::SetAlpha(float a_alpha) {
    GetNode()->SetAlpha(a_alpha);
}

void ScrollBar::Attach(ScrollView& a_view, ScrollView::Axis a_axis) {
    m_view = &a_view;
    m_axis = a_axis;
}

void ScrollBar::Show(float a_value, float a_visibleShare) {
    // The track is found in OnCreate, so a call before that changes nothing.
    if (!m_track) return;
    const bool isNeeded = a_visibleShare < 1;
    m_track->SetEnabled(isNeeded);
    m_thumb->SetEnabled(isNeeded);
    HitArea::On(*GetNode()).SetEnabled(isNeeded);

    Vec2 size = m_thumb->Size();
    // On a track of 400, a share of 0.25 gives a thumb of 100, while 0.1 would give 40 and is
    // raised to 56.
    size[Dimension()] = std::max(m_track->Size()[Dimension()] * a_visibleShare, kMinThumbLength);
    m_thumb->SetSize(size);
    Vec3 position = m_thumb->GetNode()->LocalPosition();
    // EndPlace depends on the thumb's size, so the size must be set before this.
    position[Dimension()] = Lerp(-EndPlace(), EndPlace(), a_value);
    m_thumb->GetNode()->SetLocalPosition(position);
}

void ScrollBar::OnGrab(bool a_isHeld) {
    // A grab acts like a drag at once, so pressing the bare track already scrolls there.
    if (a_isHeld) OnDrag();
}

void ScrollBar::OnDrag() {
    if (const std::optional<Vec2> pointer = PointerRouter::PointerIn(*GetNode())) {
        SetValue(InverseLerp(-EndPlace(), EndPlace(), (*pointer)[Dimension()]));
    }
}

float ScrollBar::EndPlace() const {
    // The thumb's centre can move by half of what the thumb leaves free: 400 and 100 give 150.
    // Since y is up, a vertical bar flips the sign, so value 0 sits at the top (150) and 1 at the
    // bottom (-150).
    const float halfWay = (m_track->Size() - m_thumb->Size())[Dimension()] / 2;
    return m_axis == ScrollView::Axis::Vertical ? -halfWay : halfWay;
}

}  // namespace engine
