/*
 * Follows one press at a time, from the pointer going down to its release, and tells the listeners
 * on the nodes involved. Route picks the step for the frame: Begin finds what was pressed and what
 * it grabs, Follow chooses between hovering and dragging, and End sends the closing messages and
 * perhaps a click. The steps share m_press.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/Camera.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/input/NodeSpace.h"
#include "engine/input/PointerListener.h"

namespace engine {
namespace {

// Sends one message to the live listeners on a node. A null node is skipped, so callers pass
// targets without checking them.
template <class... Arguments>
void Tell(const Node* a_node, void (PointerListener::*a_message)(Arguments...), Arguments... a_arguments) {
    // By index: a listener may add components to its node.
    for (size_t index = 0; a_node && index < a_node->Components().size(); ++index) {
        Component& component = *a_node->Components()[index];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        // Asked right before the call, since an earlier listener may have switched this component
        // off.
        if (listener && component.IsLive()) component.Guard([&] { (listener->*a_message)(a_arguments...); });
    }
}

// The search starts with the node itself, so Follow can tell whether a grabbed node still takes
// drags by comparing the result with it.
Node* NearestDragTaker(Node* a_node) {
    if (!a_node) return nullptr;
    for (const auto& component : a_node->Components()) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        if (listener && component->IsLive() && listener->TakesDrags()) return a_node;
    }
    return NearestDragTaker(a_node->Parent());
}

std::optional<Vec2> PointIn(const Node& a_node, Vec2 a_screenPoint) {
    const Camera* camera = Camera::For(a_node);
    return camera ? ScreenToNode(*camera, a_node, a_screenPoint) : std::nullopt;
}

}  // namespace

PointerRouter& PointerRouter::Shared() {
    return RunLocal<PointerRouter>();
}

Node* PointerRouter::TapReceiver() const {
    return m_tapReceiver;
}

void PointerRouter::SetTapReceiver(Node* a_receiver) {
    m_tapReceiver = a_receiver;
}

std::optional<Vec2> PointerRouter::PointerIn(const Node& a_node) {
    return PointIn(a_node, Input::PointerPosition());
}

std::optional<Vec2> PointerRouter::PressIn(const Node& a_node) const {
    return PointIn(a_node, m_press.m_origin);
}

HitArea* PointerRouter::AreaAt(Vec2 a_screenPoint) const {
    HitArea* top = nullptr;
    for (HitArea* area : m_areas) {
        // Of two areas where neither is above the other, the one registered first stays.
        if (area->Contains(a_screenPoint) && (!top || area->IsAbove(*top))) top = area;
    }
    return top;
}

void PointerRouter::Register(HitArea& a_area) {
    m_areas.push_back(&a_area);
}

// An area must be unregistered before it is destroyed, because AreaAt follows the plain pointers
// in m_areas.
void PointerRouter::Unregister(HitArea& a_area) {
    std::erase(m_areas, &a_area);
    // A list's rows and a window's buttons are reused: what comes back under the finger is not what was pressed.
    if (m_press.m_area == &a_area) CancelClick();
}

void PointerRouter::Route() {
    if (!m_press.m_isUnderWay) {
        // Needs the frame in which the pointer goes down: enabling the router under a held finger
        // begins nothing.
        if (m_isEnabled && Input::IsPointerDown()) Begin();
    } else if (!m_isEnabled) {
        // Comes before End, which would otherwise still send the click.
        CancelClick();
        End();
    } else {
        // Runs in the frame of the release too, so that End judges the place where the pointer was
        // let go.
        Follow();
        if (!Input::IsPointerHeld()) End();
    }
}

void PointerRouter::Begin() {
    // Reset here and not in End, so PressIn still answers for the last press after its release.
    m_press = {};
    m_press.m_isUnderWay = m_press.m_canClick = true;
    m_press.m_origin = Input::PointerPosition();
    HitArea* area = AreaAt(m_press.m_origin);
    // An area that passes taps on is treated like an empty spot: the tap receiver becomes the
    // target and nothing is grabbed.
    m_press.m_hitNoWidget = !area || area->PassesTapOn();
    if (m_press.m_hitNoWidget) {
        m_press.m_target = m_tapReceiver;
    } else {
        Log::Info("Pressed {}", area->GetNode()->Path());
        // With m_over already set, resting on the pressed area sends no OnDragOver.
        m_press.m_area = m_press.m_over = area;
        m_press.m_target = area->GetNode();
        m_press.m_grabbed = NearestDragTaker(area->GetNode());
    }
    Tell(m_press.m_grabbed, &PointerListener::OnGrab, true);
    Tell(m_press.m_target, &PointerListener::OnPress, true);
}

void PointerRouter::Follow() {
    // Once set, the flag stays for the rest of the press: going 20 pixels away and back to 5 still
    // counts as having left. Exactly 16 does not.
    if (glm::distance(Input::PointerPosition(), m_press.m_origin) > kTapSlack) m_press.m_hasLeftSlack = true;

    // What was grabbed may have stopped taking drags since the press.
    const bool canDrag = m_press.m_grabbed && NearestDragTaker(m_press.m_grabbed) == m_press.m_grabbed;
    if (m_press.m_hasLeftSlack && canDrag && !m_press.m_isDragging) {
        m_press.m_isDragging = true;
        // A drag rules out the click, and the hovered area hears OnDragOut before the grabbed node
        // hears OnDragStart.
        CancelClick();
        MoveOver(nullptr);
        Tell(m_press.m_grabbed, &PointerListener::OnDragStart);
    }
    // Also reached in the frame that starts the drag. A drag under way goes on even if its node
    // stops taking drags.
    if (m_press.m_isDragging) {
        Tell(m_press.m_grabbed, &PointerListener::OnDrag);
    } else {
        MoveOver(AreaUnderPress());
    }
}

void PointerRouter::End() {
    m_press.m_isUnderWay = false;
    // Off the widgets, a click needs a pointer that never left the slack. On a widget the pointer
    // only has to be over the pressed area at the end, so leaving and coming back without a drag
    // still clicks.
    const bool isOnTarget =
        m_press.m_hitNoWidget ? !m_press.m_hasLeftSlack : m_press.m_area && m_press.m_over == m_press.m_area;
    if (m_press.m_isDragging) Tell(m_press.m_grabbed, &PointerListener::OnDragEnd);
    Tell(m_press.m_target, &PointerListener::OnPress, false);
    // Another area under the pointer hears OnDragOut; the pressed one does not.
    if (m_press.m_over != m_press.m_area) MoveOver(nullptr);
    Tell(m_press.m_grabbed, &PointerListener::OnGrab, false);
    // The flag is read last, so a listener told above can still cancel the click.
    if (isOnTarget && m_press.m_canClick) Tell(m_press.m_target, &PointerListener::OnClick);
}

HitArea* PointerRouter::AreaUnderPress() const {
    HitArea* pressed = m_press.m_area;
    if (m_press.m_hasLeftSlack || !pressed || !pressed->TouchCamera()) return AreaAt(Input::PointerPosition());
    // A button that gives under a resting finger can shrink away from it, and is still meant unless it was covered.
    HitArea* top = AreaAt(m_press.m_origin);
    // An area below the pressed one, or none at all, does not count as covering it.
    return top && top->IsAbove(*pressed) ? top : pressed;
}

void PointerRouter::MoveOver(HitArea* a_area) {
    HitArea* left = m_press.m_over;
    if (left == a_area) return;
    m_press.m_over = a_area;
    if (left) Tell(left->GetNode(), &PointerListener::OnDragOut);
    if (a_area) Tell(a_area->GetNode(), &PointerListener::OnDragOver);
}

}  // namespace engine
