#pragma once

#include <vector>

#include "engine/core/Blueprint.h"
#include "engine/core/Node.h"

namespace engine {

/// Makes nodes in three stages: the tree, then every field and reference, then the creation and enable hooks.
/// Nodes that never reach the last stage, because their data is faulty or only being checked, are discarded.
class NodeBuilder {
public:
    NodeBuilder() = default;
    NodeBuilder(const NodeBuilder&) = delete;
    NodeBuilder& operator=(const NodeBuilder&) = delete;
    ~NodeBuilder();

    /// The blueprint must outlive the builder.
    Node* Add(const Blueprint& a_blueprint, Node* a_parent);
    /// Copies a subtree with its declared fields. References into the subtree point into the copy.
    Node* AddCopy(const Node& a_original, Node* a_parent);
    void Wire();
    void BringToLife();

    const std::vector<Component*>& Components() const { return m_components; }

private:
    void Fill(Node& a_node, const Blueprint& a_blueprint);
    void Copy(Node& a_node, const Node& a_original, CloneMap& a_copies);

    std::vector<Node*> m_tops;
    std::vector<Component*> m_components;
    std::vector<std::pair<Component*, const DataNode*>> m_unwired;
};

}  // namespace engine
