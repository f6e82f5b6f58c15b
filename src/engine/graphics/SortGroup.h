#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/graphics/Visual.h"

namespace engine {

/// Makes its node's subtree sort as one thing, and can clip it to a rectangle. A cached one keeps the subtree's picture
/// from frame to frame, for scenery that holds still: it is painted again only when what it draws changes.
class SortGroup : public Visual {
public:
    static void Describe(Fields<SortGroup>& a_fields);

    SortGroup() : Visual(Role::SortGroup) {}

    int Order() const { return m_order; }
    void SetOrder(int a_order) { m_order = a_order; }

    /// In the node's coordinates. On the screen it stays upright: a turned one clips to its bounds.
    std::optional<Rect> Clip() const;
    void SetClip(const std::optional<Rect>& a_clip);

    bool IsCached() const { return m_isCached; }
    void SetCached(bool a_isCached) { m_isCached = a_isCached; }

private:
    int m_order = 0;
    Vec2 m_clipSize{0, 0};
    Vec2 m_clipCenter{0, 0};
    bool m_isCached = false;
};

}  // namespace engine
