/*
 * Decides whether a screen point falls on a node's touch rectangle and which of two such
 * rectangles lies on top. Areas enter the shared pointer router when enabled and leave it when
 * disabled. Both tests start from TouchCamera, so an area that cannot be touched now contains no
 * point.
 */
#include "engine/input/HitArea.h"

#include "engine/core/Node.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Drawable.h"
#include "engine/input/NodeSpace.h"
#include "engine/input/PointerRouter.h"

namespace engine {

void HitArea::Describe(Fields<HitArea>& a_fields) {
    a_fields.Add("size", &HitArea::m_size);
    a_fields.Add("center", &HitArea::m_center);
    a_fields.Add("order", &HitArea::m_order);
    a_fields.Add("passTapOn", &HitArea::m_passesTapOn);
}

HitArea& HitArea::On(Node& a_node) {
    HitArea* area = a_node.Get<HitArea>();
    return area ? *area : *a_node.Add<HitArea>();
}

Rect HitArea::LocalRect() const {
    // A size with either side non-zero counts as set. Size (100, 40) around centre (10, 0) spans
    // (-40, -20) to (60, 20). Without a size the centre is ignored too.
    if (m_size != Vec2(0)) return Rect::FromCorners(m_center - m_size / 2.0f, m_center + m_size / 2.0f);
    const Drawable* drawable = GetNode()->GetBelow<Drawable>();
    return drawable ? BoundsInAncestor(*drawable->GetNode(), drawable->LocalRect(), *GetNode()) : Rect{};
}

int HitArea::Order() const {
    if (m_order) return *m_order;
    // Looks at this node alone, whereas LocalRect also searches below it, so an area can take its
    // rectangle from a child's drawable and still rank at 0.
    const Drawable* drawable = GetNode()->Get<Drawable>();
    return drawable ? drawable->Order() : 0;
}

Camera* HitArea::TouchCamera() const {
    return IsLive() && GetNode()->WorldAlpha() > 0 ? Camera::For(*GetNode()) : nullptr;
}

bool HitArea::Contains(Vec2 a_screenPoint) const {
    const Camera* camera = TouchCamera();
    if (!camera || !camera->ScreenRect().Contains(a_screenPoint)) return false;
    const std::optional<Vec2> point = ScreenToNode(*camera, *GetNode(), a_screenPoint);
    return point && LocalRect().Contains(*point) && !IsClippedAt(*GetNode(), *camera, a_screenPoint);
}

bool HitArea::IsAbove(const HitArea& a_other) const {
    const Camera* own = TouchCamera();
    const Camera* other = a_other.TouchCamera();
    // Also taken when neither has a camera; draw order then decides.
    if (own == other) return DrawsBefore(*a_other.GetNode(), a_other.Order(), *GetNode(), Order());
    if (!own || !other) return own != nullptr;
    const auto cameras = Camera::All();
    // Under different cameras, the one later in Camera::All() wins, whatever the orders of the
    // areas.
    return std::ranges::find(cameras, own) > std::ranges::find(cameras, other);
}

void HitArea::OnEnable() {
    PointerRouter::Shared().Register(*this);
}

void HitArea::OnDisable() {
    PointerRouter::Shared().Unregister(*this);
}

}  // namespace engine
