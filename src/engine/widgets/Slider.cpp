/*
 * Turns pointer positions into a value, snaps it to a step and reports real changes. Grabs, drags
 * and each update while held all go through FollowPointer to SetValue, the one place that snaps
 * and runs the change list.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/Node.h"
#include "engine/input/HitArea.h"
#include "engine/input/PointerRouter.h"

namespace engine {
namespace {

// A finger is thicker than the track, and the thumb overhangs both its ends.
constexpr float kTouchSize = 88;

}  // namespace

void Slider::Describe(Fields<Slider>& a_fields) {
    a_fields.Inherit<ProgressBar>();
    a_fields.Add("steps", &Slider::m_steps);
    a_fields.Add("range", &Slider::m_range);
    a_fields.Add("onChange", &Slider::m_changed);
}

void Slider::SetValue(float a_value) {
    const float before = Value();
    ProgressBar::SetValue(a_value);
    // StepIndex reads the stored value, so the raw one must be set first. With 5 steps, 0.6
    // becomes 2.4, then step 2, then 0.5. Comparing only after this keeps movement within a step
    // silent.
    if (m_steps > 1) ProgressBar::SetValue(static_cast<float>(StepIndex()) / (m_steps - 1));
    if (Value() != before) m_changed.Run(*this);
}

void Slider::SetSteps(int a_steps) {
    m_steps = a_steps;
    SetValue(Value());
}

float Slider::RangeValue() const {
    const float span = m_range.y - m_range.x;
    // Multiplying by the whole index before dividing avoids the rounding in the stored fraction.
    return m_range.x + (m_steps > 1 ? span * StepIndex() / (m_steps - 1) : span * Value());
}

void Slider::SetRangeValue(float a_value) {
    SetValue(InverseLerp(m_range.x, m_range.y, a_value));
}

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    if (!GetNode()->Get<HitArea>()) HitArea::On(*GetNode()).SetSize({Length() + kTouchSize, kTouchSize});
}

void Slider::OnUpdate() {
    if (m_isHeld) FollowPointer();
}

void Slider::OnGrab(bool a_isHeld) {
    m_isHeld = a_isHeld;
    if (m_isHeld) FollowPointer();
}

int Slider::StepIndex() const {
    return static_cast<int>(std::nearbyint(Value() * std::max(m_steps - 1, 0)));
}

void Slider::FollowPointer() {
    if (const std::optional<Vec2> pointer = PointerRouter::PointerIn(*GetNode())) {
        // The node's origin is the middle of the track: at length 200, x = 50 gives 0.75.
        SetValue(InverseLerp(-Length() / 2, Length() / 2, pointer->x));
    }
}

}  // namespace engine
