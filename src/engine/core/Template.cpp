/*
 * Loads templates by name and turns them, or living nodes, into new instances. Each Instantiate
 * here has a builder add the nodes; Finish then wires them, renames the instance and brings it to
 * life.
 */
#include "engine/core/Template.h"

#include "engine/core/AssetStore.h"
#include "engine/core/NodeBuilder.h"

namespace engine {
namespace {

Node* Finish(NodeBuilder& a_builder, Node* a_instance) {
    a_builder.Wire();
    // Renamed before BringToLife, so the hooks already see the new name.
    a_instance->SetName(a_instance->Name() + "(Clone)");
    a_builder.BringToLife();
    return a_instance;
}

}  // namespace

Template::operator bool() const {
    return m_blueprint || (!m_name.empty() && Assets().Exists("templates", m_name));
}

const Blueprint& Template::Load() const {
    // Fetched on first use and then kept; copies made of this Template afterwards share it.
    if (!m_blueprint) m_blueprint = Blueprint::OfTemplate(m_name);
    return *m_blueprint;
}

void Template::ReadData(const DataNode& a_data, const LoadContext&) {
    *this = Template(a_data.AsString());
    if (!m_name.empty() && !*this) a_data.Fail("there is no template '" + m_name + "'");
}

Node* Instantiate(const Template& a_template, Node* a_parent) {
    NodeBuilder builder;
    return Finish(builder, builder.Add(a_template.Load(), a_parent));
}

Node* Instantiate(const Template& a_template, Vec3 a_position) {
    NodeBuilder builder;
    Node* instance = builder.Add(a_template.Load(), nullptr);
    instance->SetLocalPosition(a_position);
    return Finish(builder, instance);
}

Node* Instantiate(const Node& a_original, Node* a_parent) {
    NodeBuilder builder;
    return Finish(builder, builder.AddCopy(a_original, a_parent));
}

}  // namespace engine
