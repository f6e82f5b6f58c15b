/*
 * Forwards alpha to the panel's node and hands a layer change to the node and all its descendants.
 */
#include "engine/widgets/Panel.h"

#include "engine/core/Node.h"

namespace engine {
namespace {

// Each node gets the layer itself, so a child added later keeps its own until SetLayer is called
// again.
void SpreadLayer(Node& a_node, int a_layer) {
    a_node.SetLayer(a_layer);
    for (Node* child : a_node.Children()) SpreadLayer(*child, a_layer);
}

}  // namespace

void Panel::Describe(Fields<Panel>& a_fields) {
    a_fields.Inherit<SortGroup>();
}

float Panel::Alpha() const {
    return GetNode()->Alpha();
}

void Panel::SetAlpha(float a_alpha) {
    GetNode()->SetAlpha(a_alpha);
}

void Panel::SetLayer(int a_layer) {
    SpreadLayer(*GetNode(), a_layer);
}

}  // namespace engine
