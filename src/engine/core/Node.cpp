/*
 * Keeps the node tree and the state that flows down it consistent. A node is listed among its
 * parent's children or, without a parent, among the world's roots; Siblings() picks the list from
 * the current parent. Whether a node is active in the tree is cached in the node, so a change of
 * switch or parent spreads down the subtree before the components hear of it. Components are
 * attached without running hooks, which the world runs afterwards.
 */
#include "engine/core/Node.h"

#include <stdexcept>

#include "engine/core/RunLocal.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Scratch lists that are reused, so that switching and finding nodes does not allocate.
struct Scratch {
    std::vector<Component*> m_affected;
    std::vector<const Node*> m_queue;
};

}  // namespace

Node* Node::Create(std::string a_name, Node* a_parent) {
    auto* node = new Node();
    node->m_name = std::move(a_name);
    node->m_parent = a_parent;
    node->Siblings().push_back(node);
    if (a_parent) {
        node->m_layer = a_parent->m_layer;
        // A new node's own switch is on, so its state in the tree is simply its parent's.
        node->m_isActiveInTree = a_parent->m_isActiveInTree;
    }
    return node;
}

void Node::Destroy() {
    TheWorld().DestroyLater(*this);
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetLayer(int a_layer) {
    if (a_layer < 0 || a_layer >= Layers::kMost) return;
    m_layer = a_layer;
    TellWatchers();
}

void Node::TellWatchers() {
    if (!m_isWatched) return;
    for (const auto& component : m_components) component->OnNodeChanged();
}

void Node::SetActive(bool a_isActive) {
    m_isActive = a_isActive;
    SyncActivity();
}

void Node::SyncActivity() {
    // All flags change before any hook runs. Hooks may switch nodes too, which stacks their work on top of ours.
    std::vector<Component*>& affected = RunLocal<Scratch>().m_affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    // The list is a stack shared by nested calls. With entries 0 to 4 ours, a hook that switches
    // another node appends from 5 and cuts back to 5, leaving ours intact. Indices are used
    // because appending may move the storage.
    const std::size_t end = affected.size();
    if (!m_isActiveInTree) {
        // Tasks stop on all affected components before the first SyncLiveness, so no hook run
        // there finds a task of this subtree still going.
        for (std::size_t index = first; index < end; ++index) affected[index]->StopTasks();
    }
    for (std::size_t index = first; index < end; ++index) affected[index]->SyncLiveness();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& a_affected) {
    const bool isActive = m_isActive && (!m_parent || m_parent->m_isActiveInTree);
    // An unchanged node ends the descent, since nothing changes for its descendants either. A
    // child that is itself switched off stays inactive when its parent is switched on, and its
    // subtree is left alone.
    if (isActive == m_isActiveInTree) return;
    m_isActiveInTree = isActive;
    for (const auto& component : m_components) a_affected.push_back(component.get());
    for (Node* child : m_children) child->SpreadActivity(a_affected);
}

Node* Node::Root() {
    return m_parent ? m_parent->Root() : this;
}

std::vector<Node*>& Node::Siblings() {
    return m_parent ? m_parent->m_children : TheWorld().m_roots;
}

void Node::SetParent(Node* a_parent, Keep a_keep) {
    if (a_parent == m_parent) return;
    if (a_parent && a_parent->IsUnder(this)) throw std::logic_error("'" + Path() + "' cannot go under itself");
    // The world values depend on the ancestors, so they are read while the old parent is still in
    // place.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();

    // Siblings() follows m_parent: this call must come before the assignment to leave the old
    // list, and the next one after it to join the new.
    std::erase(Siblings(), this);
    m_parent = a_parent;
    Siblings().push_back(this);
    m_isKept = false;
    m_addedScene.clear();
    MarkMatrixStale();

    if (a_keep == Keep::World) {
        const Vec3 parentScale = a_parent ? a_parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale is a product along each axis: a scale of 6 under a parent of 2 becomes 3
            // locally. An axis with a zero on either side keeps its local scale, which avoids
            // dividing by zero.
            if (parentScale[axis] != 0 && scale[axis] != 0) m_scale[axis] = scale[axis] / parentScale[axis];
        }
        // Setting the rotation goes through a quaternion, which may return other angles for the
        // same turn, such as 10 for 370. Skipping it when nothing changed keeps the angles as they
        // were set.
        if (WorldRotation() != rotation) SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    SyncActivity();
}

void Node::SetSiblingIndex(int a_index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the siblings without this node. Moving A to 1 in A, B, C gives B, A, C, and
    // too large an index makes it the last.
    siblings.insert(siblings.begin() + std::clamp(a_index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsUnder(const Node* a_ancestor) const {
    return this == a_ancestor || (m_parent && m_parent->IsUnder(a_ancestor));
}

Node* Node::FindChild(std::string_view a_name) const {
    const auto found = std::ranges::find(m_children, a_name, &Node::m_name);
    return found == m_children.end() ? nullptr : *found;
}

Node* Node::FindNearest(std::string_view a_name) const {
    std::vector<const Node*>& queue = RunLocal<Scratch>().m_queue;
    queue.assign(1, this);
    // Breadth first: nodes queue up level by level, so a shallower match wins. The starting node
    // itself is not compared.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        for (Node* child : queue[index]->m_children) {
            if (child->m_name == a_name) return child;
            if (!child->m_children.empty()) queue.push_back(child);
        }
    }
    return nullptr;
}

float Node::WorldAlpha() const {
    return m_parent ? m_alpha * m_parent->WorldAlpha() : m_alpha;
}

Component* Node::Attach(const TypeInfo& a_type) {
    Component* component = m_components.emplace_back(a_type.m_create()).get();
    component->m_node = this;
    component->m_typeInfo = &a_type;
    component->m_creationOrder = ++TheWorld().m_componentsMade;
    return component;
}

Component* Node::Add(const TypeInfo& a_type) {
    Component* component = Attach(a_type);
    component->OnFieldsChanged();
    TheWorld().BringToLife({component});
    return component;
}

bool Node::Send(std::string_view a_method, const Argument& a_argument) {
    bool wasReceived = false;
    // The count is taken first, so components that a call adds to this node do not receive it.
    // Indices stay usable if the list's storage moves.
    for (std::size_t index = 0, count = m_components.size(); index < count; ++index) {
        wasReceived |= m_components[index]->Call(a_method, a_argument);
    }
    return wasReceived;
}

bool Node::Broadcast(std::string_view a_method, const Argument& a_argument) {
    bool wasReceived = false;
    // The receivers are gathered before the first call, so nodes switched on by a call are not
    // included.
    for (Component* component : GetAllBelow<Component>()) wasReceived |= component->Call(a_method, a_argument);
    return wasReceived;
}

}  // namespace engine
