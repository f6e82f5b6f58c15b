/*
 * Builds nodes from blueprints or from existing nodes and brings them to life in a fixed order.
 * Add and AddCopy make the tree and attach components, Wire reads the blueprint fields and
 * announces them, and BringToLife hands the components to the world. Until that last step m_tops
 * marks the new subtrees as the builder's to discard.
 */
#include "engine/core/NodeBuilder.h"

#include "engine/core/World.h"

namespace engine {
namespace {

/// One number turns about z.
Vec3 ReadAngles(const DataNode& a_data) {
    return a_data.IsScalar() ? Vec3(0, 0, a_data.AsFloat()) : ReadAs<Vec3>(a_data);
}

int ReadLayer(const DataNode& a_data) {
    const int layer = Layers::Find(a_data.AsString());
    if (layer < 0) a_data.FailExpecting("a layer of settings.yaml");
    return layer;
}

}  // namespace

NodeBuilder::~NodeBuilder() {
    // Wire leaves this list filled if reading a field throws, so it is cleared here as well.
    TheWorld().m_rootsBeingBuilt.clear();
    // Empty after BringToLife, so only subtrees that never got that far are removed and freed.
    for (Node* top : m_tops) {
        std::erase(top->Siblings(), top);
        TheWorld().Free(*top);
    }
}

Node* NodeBuilder::Add(const Blueprint& a_blueprint, Node* a_parent) {
    Node* node = m_tops.emplace_back(Node::Create(a_blueprint.m_name, a_parent));
    Fill(*node, a_blueprint);
    return node;
}

void NodeBuilder::Fill(Node& a_node, const Blueprint& a_blueprint) {
    for (const DataNode& property : a_blueprint.m_properties.AsMap()) {
        const std::string& key = property.Key();
        if (key == "pos") ReadValue(a_node.m_position, property, {});
        if (key == "rot") a_node.m_angles = ReadAngles(property);
        if (key == "scale") ReadValue(a_node.m_scale, property, {});
        if (key == "alpha") a_node.m_alpha = property.AsFloat();
        // No components or children exist yet, so this sets the flags without reaching any hook.
        // Children made below then take over the state, as they do the layer.
        if (key == "active") a_node.SetActive(property.AsBool());
        if (key == "layer") a_node.m_layer = ReadLayer(property);
        if (key == "tag") a_node.m_tag = property.AsString();
    }
    for (const Blueprint::ComponentData& data : a_blueprint.m_components) {
        Component* component = m_components.emplace_back(a_node.Attach(*data.m_type));
        component->m_origin = data.m_fields.Where();
        component->m_isComponentEnabled = data.m_isEnabled;
        // Fields wait for Wire because a reference may name a node that has not been made yet.
        m_unwired.emplace_back(component, &data.m_fields);
    }
    for (const Blueprint& child : a_blueprint.m_children) Fill(*Node::Create(child.m_name, &a_node), child);
}

Node* NodeBuilder::AddCopy(const Node& a_original, Node* a_parent) {
    // Made apart from its parent, which may lie inside the original.
    Node* node = m_tops.emplace_back(Node::Create(a_original.m_name));
    CloneMap copies;
    Copy(*node, a_original, copies);
    // Cloning starts once the map holds the whole subtree, so a reference to a later sibling can
    // also be turned towards its copy. Nodes in the map are passed over, as Copy has already set
    // their values.
    for (const auto& [original, copy] : copies) {
        if (auto* component = dynamic_cast<Component*>(copy)) {
            component->Type().Clone(component, static_cast<const Component*>(original), copies);
        }
    }
    // Position, angles and scale were copied as local values, so they are kept as they are under
    // the new parent.
    node->SetParent(a_parent, Node::Keep::Local);
    return node;
}

void NodeBuilder::Copy(Node& a_node, const Node& a_original, CloneMap& a_copies) {
    a_copies[&a_original] = &a_node;
    a_node.m_position = a_original.m_position;
    a_node.m_angles = a_original.m_angles;
    a_node.m_scale = a_original.m_scale;
    a_node.m_alpha = a_original.m_alpha;
    a_node.m_layer = a_original.m_layer;
    a_node.m_tag = a_original.m_tag;
    a_node.SetActive(a_original.m_isActive);
    for (const auto& original : a_original.m_components) {
        Component* component = m_components.emplace_back(a_node.Attach(original->Type()));
        component->m_origin = original->m_origin;
        component->m_isComponentEnabled = original->m_isComponentEnabled;
        a_copies[original.get()] = component;
    }
    for (const Node* child : a_original.m_children) Copy(*Node::Create(child->m_name, &a_node), *child, a_copies);
}

void NodeBuilder::Wire() {
    TheWorld().m_rootsBeingBuilt = m_tops;
    for (const auto& [component, fields] : m_unwired) component->Type().Read(component, *fields, {component->m_node});
    TheWorld().m_rootsBeingBuilt.clear();
    // Runs only after every blueprint field has been read, so a component that looks at another
    // one here finds its fields filled.
    for (Component* component : m_components) component->OnFieldsChanged();
}

void NodeBuilder::BringToLife() {
    // Gives up the right to discard before any hook runs, so a hook that throws does not make the
    // destructor free these nodes.
    m_tops.clear();
    TheWorld().BringToLife(m_components);
}

}  // namespace engine
