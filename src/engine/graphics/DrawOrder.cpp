/*
 * Ranks two nodes without a draw list, by order, then depth, then place in the tree. Both sides
 * climb until they meet, and each takes the key of the outermost enabled group it passed. Clipping
 * is tested by a climb towards the root.
 */
#include "engine/graphics/DrawOrder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SortGroup.h"

namespace engine {
namespace {

constexpr float kDepthStepsPerUnit = 1024;

const SortGroup* GroupOn(const Node& a_node) {
    const SortGroup* group = a_node.Get<SortGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

int LevelOf(const Node* a_node) {
    // Null is level 0 and a root 1, so nodes under different roots both climb to null and meet
    // there.
    return a_node ? LevelOf(a_node->Parent()) + 1 : 0;
}

/// Climbs from a thing towards the root, keeping the outermost group passed: the unit that the thing sorts in.
struct Climber {
    const Node* m_node;
    SortKey m_key;
    const Node* m_cameFrom = nullptr;

    void Climb() {
        // The node where the two sides meet is not climbed, so a group that holds both does not
        // change either key.
        if (const SortGroup* group = GroupOn(*m_node)) m_key = SortKey(*m_node, group->Order());
        m_cameFrom = m_node;
        m_node = m_node->Parent();
    }
};

}  // namespace

// A z of 2 gives -2048 and a z of 1 gives -1024, so the greater z is drawn first.
SortKey::SortKey(const Node& a_node, int a_order)
    : m_order(a_order), m_nearness(-std::round(a_node.WorldMatrix()[3].z * kDepthStepsPerUnit)) {}

bool DrawsBefore(const Node& a_first, int a_firstOrder, const Node& a_second, int a_secondOrder) {
    Climber first{&a_first, SortKey(a_first, a_firstOrder)};
    Climber second{&a_second, SortKey(a_second, a_secondOrder)};
    while (first.m_node != second.m_node) (LevelOf(first.m_node) > LevelOf(second.m_node) ? first : second).Climb();
    if (first.m_key != second.m_key) return first.m_key < second.m_key;
    // On a tie, a side that never climbed is the other's ancestor and is drawn first; for one and
    // the same node the answer is false.
    if (!first.m_cameFrom || !second.m_cameFrom) return second.m_cameFrom != nullptr;
    const std::vector<Node*>& siblings = first.m_node ? first.m_node->Children() : TheWorld().Roots();
    return std::ranges::find(siblings, first.m_cameFrom) < std::ranges::find(siblings, second.m_cameFrom);
}

bool IsClippedAt(const Node& a_node, const Camera& a_camera, Vec2 a_screenPoint) {
    for (const Node* node = &a_node; node; node = node->Parent()) {
        const SortGroup* group = GroupOn(*node);
        if (group && group->Clip() && !a_camera.ScreenBounds(*node, *group->Clip()).Contains(a_screenPoint))
            return true;
    }
    return false;
}

}  // namespace engine
