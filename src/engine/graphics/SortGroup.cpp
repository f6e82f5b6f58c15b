/*
 * Stores a group's optional clip as a size and a centre, where size (0, 0) stands for no clip, so
 * that plain fields can describe it.
 */
#include "engine/graphics/SortGroup.h"

#include "engine/core/Fields.h"

namespace engine {

void SortGroup::Describe(Fields<SortGroup>& a_fields) {
    a_fields.Add("order", &SortGroup::m_order);
    a_fields.Add("clipSize", &SortGroup::m_clipSize);
    a_fields.Add("clipCenter", &SortGroup::m_clipCenter);
    a_fields.Add("cache", &SortGroup::m_isCached);
}

std::optional<Rect> SortGroup::Clip() const {
    if (m_clipSize == Vec2(0)) return std::nullopt;
    // Centre (1, 0) with size (4, 2) gives a rectangle from (-1, -1).
    return Rect{m_clipCenter - m_clipSize / 2.0f, m_clipSize};
}

void SortGroup::SetClip(const std::optional<Rect>& a_clip) {
    m_clipSize = a_clip ? a_clip->m_size : Vec2(0);
    m_clipCenter = a_clip ? a_clip->Center() : Vec2(0);
}

}  // namespace engine
