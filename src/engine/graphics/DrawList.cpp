/*
 * Walks the node tree depth first and leaves the items in painting order. Each drawable enters as
 * a unit, a run of m_items with a sort key; once a node with a sort group is done, the units
 * gathered there are sorted and folded into one, so the group moves as a block in what encloses
 * it. Material, alpha, clip and cached group go down by value, so siblings do not affect each
 * other.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortGroup.h"

namespace engine {

void DrawList::Build() {
    m_items.clear();
    m_clips.clear();
    m_cachedGroups.clear();
    m_units.clear();
    for (const Node* root : TheWorld().Roots()) Visit(*root, {});
    SortUnitsFrom(0);
}

void DrawList::Visit(const Node& a_node, Item a_inherited) {
    a_inherited.m_alpha *= a_node.Alpha();
    // Alpha multiplies down the tree, so at 0 nothing below could show and the whole subtree is
    // left out.
    if (!a_node.IsActive() || a_inherited.m_alpha <= 0) return;

    const size_t firstItem = m_items.size();
    const size_t firstUnit = m_units.size();
    const SortGroup* group = nullptr;
    for (const auto& component : a_node.Components()) {
        auto* visual = dynamic_cast<Visual*>(component.get());
        if (!visual || !visual->IsEnabled()) continue;
        switch (visual->VisualRole()) {
            case Visual::Role::Drawable: m_items.push_back({static_cast<Drawable*>(visual)}); break;
            case Visual::Role::SortGroup: group = static_cast<SortGroup*>(visual); break;
            case Visual::Role::Material: a_inherited.m_material = static_cast<Material*>(visual); break;
        }
    }
    if (group && group->Clip()) {
        m_clips.push_back({group, a_inherited.m_clip});
        a_inherited.m_clip = static_cast<int>(m_clips.size()) - 1;
    }
    if (group && group->IsCached() && a_inherited.m_cached == kNone) {
        m_cachedGroups.push_back(group);
        a_inherited.m_cached = static_cast<int>(m_cachedGroups.size()) - 1;
    }
    // Filled in only now, since a material or group may follow the drawable among the components
    // and still applies to it.
    for (size_t index = firstItem; index < m_items.size(); ++index) {
        Drawable* drawable = m_items[index].m_drawable;
        Material* named = drawable->NamedMaterial();
        m_items[index] = {drawable, named ? named : a_inherited.m_material, a_inherited.m_alpha, a_inherited.m_clip,
                          a_inherited.m_cached};
        m_units.push_back({SortKey(a_node, drawable->Order()), index, index + 1});
    }

    for (const Node* child : a_node.Children()) Visit(*child, a_inherited);

    if (!group) return;
    SortUnitsFrom(firstUnit);
    m_units.resize(firstUnit);
    m_units.push_back({SortKey(a_node, group->Order()), firstItem, m_items.size()});
}

void DrawList::SortUnitsFrom(size_t a_firstUnit) {
    const auto units = std::span(m_units).subspan(a_firstUnit);
    if (std::ranges::is_sorted(units, {}, &Unit::m_key)) return;
    // Taken before the sort, while the first unit still has the lowest start.
    const auto destination = m_items.begin() + static_cast<ptrdiff_t>(units.front().m_begin);
    // The start breaks ties by tree order, as this sort is not stable. Units [0,1) of order 1 and
    // [1,3) of order 0 give the items 1, 2, 0.
    std::ranges::sort(units, {}, [](const Unit& a_unit) { return std::tie(a_unit.m_key, a_unit.m_begin); });
    m_sorted.clear();
    for (const Unit& unit : units)
        m_sorted.insert(m_sorted.end(), m_items.data() + unit.m_begin, m_items.data() + unit.m_end);
    std::ranges::copy(m_sorted, destination);
}

}  // namespace engine
