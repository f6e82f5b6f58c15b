#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawOrder.h"

namespace engine {

class Drawable;
class Material;
class SortGroup;

/// The scene's visible drawables in the order they are painted, each with what it inherits from above.
class DrawList {
public:
    static constexpr int kNone = -1;

    struct Item {
        Drawable* m_drawable = nullptr;
        Material* m_material = nullptr;
        float m_alpha = 1;
        /// The nearest clipping group, as a place in Clips().
        int m_clip = kNone;
        /// The outermost cached group, as a place in CachedGroups(). The items of one come one after another.
        int m_cached = kNone;
    };

    struct Clip {
        const SortGroup* m_group;
        /// The next clipping group above it, which comes earlier in the list.
        int m_outer;
    };

    void Build();

    std::span<const Item> Items() const { return m_items; }
    std::span<const Clip> Clips() const { return m_clips; }
    std::span<const SortGroup* const> CachedGroups() const { return m_cachedGroups; }

private:
    /// A drawable, or a whole group whose items are already in order: a run of m_items.
    struct Unit {
        SortKey m_key;
        size_t m_begin;
        size_t m_end;
    };

    void Visit(const Node& a_node, Item a_inherited);
    void SortUnitsFrom(size_t a_firstUnit);

    std::vector<Item> m_items;
    std::vector<Clip> m_clips;
    std::vector<const SortGroup*> m_cachedGroups;
    std::vector<Unit> m_units;
    std::vector<Item> m_sorted;
};

}  // namespace engine
