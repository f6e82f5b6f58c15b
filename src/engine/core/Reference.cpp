// Follows the references that data writes between nodes: `.`, `..`, `^`, `Name`, `Name/Inner`, `Name:Type`.

#include <fmt/core.h>

#include "engine/core/Codec.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Looks below the node, then below each ancestor in turn, and last through the other roots of its scene.
Node* FindOutward(Node& a_from, std::string_view a_name) {
    for (Node* scope = &a_from; scope; scope = scope->Parent()) {
        // A scope's descendants are tried before the scope itself, so a child named like its
        // parent wins.
        if (Node* found = scope->FindNearest(a_name)) return found;
        if (scope->Name() == a_name) return scope;
    }
    // The roots' own names go first, so a root wins over a node of the same name inside another
    // root.
    for (Node* root : TheWorld().RootsBeingBuilt()) {
        if (root->Name() == a_name) return root;
    }
    for (Node* root : TheWorld().RootsBeingBuilt()) {
        if (Node* found = root->FindNearest(a_name)) return found;
    }
    return nullptr;
}

// Only the first step may search outward; later ones look below the node reached so far. For
// `../Door` the step `..` moves to the parent, and `Door` is then sought below that parent. An
// empty path stays on the starting node, so `:Type` picks from it.
Node* FollowPath(Node& a_from, std::string_view a_path) {
    Node* node = &a_from;
    for (bool isFirst = true; node && !a_path.empty(); isFirst = false) {
        const std::string_view step = a_path.substr(0, a_path.find('/'));
        // Removes the step and its slash. The last step has no slash, so min keeps the count
        // within the text.
        a_path.remove_prefix(std::min(a_path.size(), step.size() + 1));
        if (step == "..") {
            node = node->Parent();
        } else if (step != ".") {
            node = isFirst ? FindOutward(*node, step) : node->FindNearest(step);
        }
    }
    return node;
}

// The type name narrows only the components; the node itself is offered first, whatever that name
// says.
Object* Pick(Node& a_node, std::string_view a_typeName, bool (*a_accepts)(Object*)) {
    if (a_accepts(&a_node)) return &a_node;
    for (const auto& component : a_node.Components()) {
        if ((a_typeName.empty() || component->Type().m_name == a_typeName) && a_accepts(component.get())) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

Object* ResolveReference(const DataNode& a_data, const LoadContext& a_context, bool (*a_accepts)(Object*),
                         const std::type_info& a_type) {
    if (!a_context.m_node) a_data.Fail("a table cannot refer to a node");
    const std::string_view text = a_data.AsString();
    if (text.empty()) return nullptr;
    const std::size_t colon = text.find(':');
    // `Door/Handle:Light` gives the path `Door/Handle` and the type name `Light`; without a colon
    // the type name is empty.
    const std::string_view path = text.substr(0, colon);
    const std::string_view typeName = colon == std::string_view::npos ? "" : text.substr(colon + 1);

    if (path == "^") {
        for (Node* node = a_context.m_node; node; node = node->Parent()) {
            if (Object* found = Pick(*node, typeName, a_accepts)) return found;
        }
        a_data.Fail(fmt::format("expected a {} on this node or above it", ShortTypeName(a_type)));
    }
    Node* node = FollowPath(*a_context.m_node, path);
    if (!node) a_data.Fail(fmt::format("there is no node '{}'", path));
    Object* found = Pick(*node, typeName, a_accepts);
    if (!found) a_data.Fail(fmt::format("expected a {} on the node '{}'", ShortTypeName(a_type), node->Path()));
    return found;
}

}  // namespace engine
