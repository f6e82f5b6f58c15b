/*
 * Works out where a picture lies around its node from its art, set size, pivot and flips. Place
 * joins Size and Pivot into an origin and a signed span, which LocalRect turns into a plain
 * rectangle. Nothing is cached, so a change shows at the next call.
 */
#include "engine/graphics/ArtDrawable.h"

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void ArtDrawable::Describe(Fields<ArtDrawable>& a_fields) {
    a_fields.Inherit<Drawable>();
    a_fields.Add("sprite", &ArtDrawable::m_art);
    a_fields.Add("size", &ArtDrawable::m_size);
    a_fields.Add("pivot", &ArtDrawable::m_pivot);
    a_fields.Add("flipX", &ArtDrawable::m_flipX);
    a_fields.Add("flipY", &ArtDrawable::m_flipY);
}

void ArtDrawable::SetArt(std::string_view a_name) {
    m_art = SpriteArt::Find(a_name);
    if (!m_art && !a_name.empty()) Log::Error("There is no sprite named '{}'", a_name);
}

Vec2 ArtDrawable::Size() const {
    // Without art the size stays as set, zeros included. With art of 4 by 8 units, a set size of
    // (2, 0) scales by 2 / 4 to 2 by 4.
    if (!m_art || (m_size.x != 0 && m_size.y != 0)) return m_size;
    if (m_size.x != 0) return m_art->m_size * (m_size.x / m_art->m_size.x);
    if (m_size.y != 0) return m_art->m_size * (m_size.y / m_art->m_size.y);
    return m_art->m_size;
}

Vec2 ArtDrawable::Pivot() const {
    return m_pivot.value_or(m_art ? m_art->m_pivot : Vec2(0.5f));
}

ArtDrawable::Placement ArtDrawable::Place() const {
    const Vec2 span = Size() * Vec2(m_flipX ? -1 : 1, m_flipY ? -1 : 1);
    // The pivot stays on the node's origin when flipped: pivot 0.25 with span -2 runs from 0.5 to
    // -1.5.
    return {-Pivot() * span, span};
}

Rect ArtDrawable::LocalRect() const {
    const Placement place = Place();
    // A flipped side has a negative span, so its origin is the higher edge.
    return {glm::min(place.m_origin, place.At({1, 1})), glm::abs(place.m_span)};
}

std::vector<Texture*> ArtDrawable::TexturesBelow(const Node& a_root) {
    std::vector<Texture*> textures;
    const auto collect = [&](const auto& a_self, const Node& a_node) -> void {
        for (const std::unique_ptr<Component>& component : a_node.Components()) {
            const auto* drawable = dynamic_cast<const ArtDrawable*>(component.get());
            Texture* texture = drawable && drawable->m_art ? drawable->m_art->m_texture : nullptr;
            if (texture && std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
        }
        for (const Node* child : a_node.Children()) a_self(a_self, *child);
    };
    collect(collect, a_root);
    return textures;
}

}  // namespace engine
