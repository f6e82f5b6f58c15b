#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Keeps its node's active children in rows of equal cells, in tree order.
class Grid : public Component {
public:
    static void Describe(Fields<Grid>& a_fields);

    /// This happens in every late update; call it to have the places at once.
    void Arrange();

    /// The cells in use, in the node's coordinates.
    Rect Bounds() const;

    void OnLateUpdate() override { Arrange(); }

private:
    /// Columns and rows in use.
    Vec2i Shape() const;

    Vec2 m_cell{100, 100};
    int m_columns = 1;
    Vec2 m_pivot{0.5f, 0.5f};
};

}  // namespace engine
