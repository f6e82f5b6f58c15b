#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/input/PointerRouter.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// Rates are per second, speeds in units per second.
constexpr float kFriction = 3.5f;
constexpr float kBrakeBeyondEnd = 28;
constexpr float kReturnRate = 14;
constexpr float kVelocityTracking = 30;
constexpr float kRestSpeed = 8;
constexpr float kFlingSpeed = 300;
constexpr float kMaxSpeed = 5000;
constexpr float kRestDistance = 0.25f;
constexpr float kInstantStrength = 1000;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kPullBeyondEnd = 0.35f;
/// How many seconds of a fling count when choosing the child that it ends on.
constexpr float kFlingReach = 0.16f;

float Approach(float a_from, float a_to, float a_rate, float a_seconds) {
    const float value = Lerp(a_to, a_from, std::exp(-a_rate * a_seconds));
    return std::abs(value - a_to) < kRestDistance ? a_to : value;
}

}  // namespace

void ScrollView::StopMovement() {
    m_velocity = 0;
    m_springTarget = nullptr;
}

void ScrollView::SpringTo(Node& a_child, float a_strength) {
    m_velocity = 0;
    m_springTarget = &a_child;
    m_springStrength = a_strength;
    if (a_strength < kInstantStrength) return;
    const Span range = FindRange();
    Spring(range, 1);
    Show(range);
}

Node* ScrollView::SpringTarget() const {
    return m_springTarget && m_springTarget->IsActive() ? m_springTarget.Ptr() : nullptr;
}

void ScrollView::OnLateUpdate() {
    const Span range = FindRange();
    m_springTarget = SpringTarget();
    if (!m_isHeld) {
        CenterOnChild* centering = Centering();
        if (centering && !m_springTarget) {
            centering->CenterOn(ChildNearest(range.m_start + m_scrolled + m_velocity * kFlingReach));
        }
        m_springTarget ? Spring(range, Clock::UnscaledDelta()) : Coast(range, Clock::UnscaledDelta());
    }
    Show(range);
}

void ScrollView::Spring(const Span& a_range, float a_seconds) {
    const float target = a_range.Clamp(Along(m_springTarget->LocalPosition())) - a_range.m_start;
    m_scrolled = Approach(m_scrolled, target, m_springStrength, a_seconds);
}

void ScrollView::Coast(const Span& a_range, float a_seconds) {
    m_scrolled += m_velocity * a_seconds;
    const float inside = std::clamp(m_scrolled, 0.0f, a_range.Length());
    m_velocity *= std::exp(-(m_scrolled == inside ? kFriction : kBrakeBeyondEnd) * a_seconds);
    if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
    m_scrolled = Approach(m_scrolled, inside, kReturnRate, a_seconds);
}

void ScrollView::OnDisable() {
    m_isHeld = m_isDragged = false;
    m_velocity = 0;
}

void ScrollView::OnGrab(bool a_isHeld) {
    m_isHeld = a_isHeld;
    m_isDragged = false;
    if (!a_isHeld) return;
    // The finger that catches a flying list does not mean the row it happens to land on.
    if (std::abs(m_velocity) > kFlingSpeed) PointerRouter::Shared().CancelClick();
    m_velocity = 0;
}

void ScrollView::OnDragStart() {
    const std::optional<Vec2> press = PointerRouter::Shared().PressIn(*GetNode());
    m_isDragged = m_isHeld && press && CanScroll();
    if (!m_isDragged) return;
    StopMovement();
    m_lastPointer = Along(*press);
}

void ScrollView::OnDrag() {
    const std::optional<Vec2> pointer = PointerRouter::PointerIn(*GetNode());
    if (!m_isDragged || !pointer) return;
    const float moved = std::exchange(m_lastPointer, Along(*pointer)) - Along(*pointer);

    // The finger's way is undamped; only what lies beyond an end is scaled, so that coming back retraces it.
    const float length = FindRange().Length();
    const auto scaleBeyondEnds = [length](float a_scrolled, float a_factor) {
        const float inside = std::clamp(a_scrolled, 0.0f, length);
        return inside + (a_scrolled - inside) * a_factor;
    };
    m_scrolled = scaleBeyondEnds(scaleBeyondEnds(m_scrolled, 1 / kPullBeyondEnd) + moved, kPullBeyondEnd);

    if (const float seconds = Clock::UnscaledDelta(); seconds > 0) {
        m_velocity =
            Approach(m_velocity, std::clamp(moved / seconds, -kMaxSpeed, kMaxSpeed), kVelocityTracking, seconds);
    }
}

}  // namespace engine
