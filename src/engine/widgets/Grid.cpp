/*
 * Places the active children row by row from the top left, in cells of equal size. Arrange and
 * Bounds both build on Shape, so the places and the reported rectangle match.
 */
#include "engine/widgets/Grid.h"

#include "engine/core/Node.h"

namespace engine {

void Grid::Describe(Fields<Grid>& a_fields) {
    a_fields.Add("cell", &Grid::m_cell);
    a_fields.Add("columns", &Grid::m_columns);
    a_fields.Add("pivot", &Grid::m_pivot);
}

void Grid::Arrange() {
    const int columns = Shape().x;
    const Rect bounds = Bounds();
    int index = 0;
    for (Node* child : GetNode()->Children()) {
        if (!child->IsActive()) continue;
        // Adding 0.5 aims at the middle of a cell: with 3 columns and cells of 100, index 4 is
        // column 1, row 1, and gives (150, 150), counted downwards.
        const Vec2 fromTopLeft = (Vec2(index % columns, index / columns) + 0.5f) * m_cell;
        const Vec3 place(bounds.m_min.x + fromTopLeft.x, bounds.Max().y - fromTopLeft.y, child->LocalPosition().z);
        if (child->LocalPosition() != place) child->SetLocalPosition(place);
        ++index;
    }
}

Rect Grid::Bounds() const {
    const Vec2 size = Vec2(Shape()) * m_cell;
    return Rect::FromCorners(-size * m_pivot, size * (1.0f - m_pivot));
}

Vec2i Grid::Shape() const {
    const int count = static_cast<int>(std::ranges::count_if(GetNode()->Children(), &Node::IsActive));
    if (count == 0) return {0, 0};
    const int columns = m_columns > 0 ? std::min(m_columns, count) : count;
    // Rounds up, so a partly filled last row counts: 7 children in 3 columns make (7 + 2) / 3 = 3
    // rows.
    return {columns, (count + columns - 1) / columns};
}

}  // namespace engine
