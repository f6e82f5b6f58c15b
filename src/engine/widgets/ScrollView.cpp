/*
 * Works out how far the content can move and places it there. The one piece of stored position is
 * m_scrolled, a distance from the start of a range that FindRange measures afresh from the
 * content. Setters here and the motion code change m_scrolled, then pass it with the range to
 * Show, which moves the content node and updates the bar. Positions along the axis go through
 * Along, so down and right both count as positive.
 */
#include "engine/widgets/ScrollView.h"

#include <limits>

#include "engine/core/Node.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/SortGroup.h"
#include "engine/input/HitArea.h"
#include "engine/input/NodeSpace.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollBar.h"

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// Calls the function with the rectangle that each shown thing covers. A grid counts by its cells, which stay still
/// while the rows in them bounce.
template <class Function>
void ForEachCover(const Node& a_node, const Node& a_space, const Function& a_function) {
    // The return also skips the grid's children, so rows never add to the cover.
    if (const Grid* grid = a_node.Get<Grid>()) return a_function(BoundsInAncestor(a_node, grid->Bounds(), a_space));
    if (const Drawable* drawable = a_node.Get<Drawable>(); drawable && drawable->IsEnabled()) {
        a_function(BoundsInAncestor(a_node, drawable->LocalRect(), a_space));
    }
    for (const Node* child : a_node.Children()) {
        if (child->IsActive()) ForEachCover(*child, a_space, a_function);
    }
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& a_fields) {
    a_fields.Add("content", &ScrollView::m_content).Required();
    a_fields.Add("size", &ScrollView::m_size).Required();
    a_fields.Add("axis", &ScrollView::m_axis);
    a_fields.Add("padding", &ScrollView::m_padding);
    a_fields.Add("bar", &ScrollView::m_bar);
    a_fields.Method("ResetPosition", &ScrollView::ResetPosition);
}

void ScrollView::OnCreate() {
    Node& node = *GetNode();
    SortGroup* group = node.Get<SortGroup>();
    (group ? group : node.Add<SortGroup>())->SetClip(Rect::FromCorners(-m_size / 2.0f, m_size / 2.0f));
    if (!node.Get<HitArea>()) HitArea::On(node).SetSize(m_size);
    if (m_bar) m_bar->Attach(*this, m_axis);
}

Node* ScrollView::Content() const {
    return m_content;
}

ScrollBar* ScrollView::Bar() const {
    return m_bar;
}

CenterOnChild* ScrollView::Centering() const {
    CenterOnChild* centering = m_content->Get<CenterOnChild>();
    return centering && centering->IsEnabled() ? centering : nullptr;
}

float ScrollView::Progress() const {
    return InverseLerp(0, FindRange().Length(), m_scrolled);
}

void ScrollView::SetProgress(float a_progress) {
    StopMovement();
    const Span range = FindRange();
    m_scrolled = range.Length() * Clamp01(a_progress);
    Show(range);
}

void ScrollView::ScrollTo(const Node& a_item) {
    const Span range = FindRange();
    // With a window of 400, padding 10 and content from 0 to 1000, the range is 190 to 810. An
    // item starting at 300 asks for 300 - 10 + 200 = 490 at the middle, so it sits 10 inside the
    // window's start. SetProgress clamps items near the ends.
    SetProgress(InverseLerp(range.m_start, range.m_end, SpanOf(a_item).m_start - m_padding + WindowLength() / 2));
}

ScrollView::Span ScrollView::SpanOf(const Node& a_node) const {
    Span span{kFar, -kFar};
    ForEachCover(a_node, *m_content, [&](const Rect& a_rect) {
        // Along negates y, so a vertical view gets its larger value from the lower corner. Trying
        // both corners spares a case for each axis.
        for (const float edge : {Along(a_rect.m_min), Along(a_rect.Max())}) {
            span = {std::min(span.m_start, edge), std::max(span.m_end, edge)};
        }
    });
    // With nothing shown the span is still inverted, and an empty one at 0 takes its place.
    return span.m_start <= span.m_end ? span : Span{};
}

ScrollView::Span ScrollView::FindRange() const {
    // Rows may have come or gone since the grid's last late update.
    if (Grid* grid = m_content->Get<Grid>(); grid && grid->IsEnabled()) grid->Arrange();

    if (Centering()) {
        const Node* first = ChildNearest(-kFar);
        if (!first) return {};
        // The far offsets pick the first and last active child by place, not by order in the node.
        // The second lookup cannot be null once the first has found a child.
        return {Along(first->LocalPosition()), Along(ChildNearest(kFar)->LocalPosition())};
    }
    const Span content = SpanOf(*m_content);
    const float inset = WindowLength() / 2 - m_padding;
    // The max stops short content from giving a negative length: a window of 400 over content 0 to
    // 100 gives 200 to 200, which rests it at the window's start.
    return {content.m_start + inset, std::max(content.m_start + inset, content.m_end - inset)};
}

Node* ScrollView::ChildNearest(float a_offset) const {
    Node* nearest = nullptr;
    float nearestPlace = 0;
    for (Node* child : m_content->Children()) {
        if (!child->IsActive()) continue;
        const float place = Along(child->LocalPosition());
        // Compared by their midpoint rather than by distances, which are all alike from very far.
        const float midpoint = (place + nearestPlace) / 2;
        // With children at 0 and 100 the midpoint is 50, so an offset of 60 picks the second. On
        // an exact tie the earlier child stays.
        if (!nearest || (place > nearestPlace && a_offset > midpoint) ||
            (place < nearestPlace && a_offset < midpoint)) {
            nearest = child;
            nearestPlace = place;
        }
    }
    return nearest;
}

void ScrollView::Show(const Span& a_range) {
    const float offset = a_range.m_start + m_scrolled;
    Vec3 position = m_content->LocalPosition();
    (m_axis == Axis::Vertical ? position.y : position.x) = m_axis == Axis::Vertical ? offset : -offset;
    if (position != m_content->LocalPosition()) m_content->SetLocalPosition(position);
    // Padding counts as content here: a window of 400 with a range of 620 shows 400 / 1020 of the
    // whole, and a range of 0 gives a share of 1.
    if (m_bar)
        m_bar->Show(InverseLerp(0, a_range.Length(), m_scrolled), WindowLength() / (WindowLength() + a_range.Length()));
}

}  // namespace engine
