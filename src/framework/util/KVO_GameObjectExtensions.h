#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

/// Small conveniences for a node's layer and components.
namespace KVO_GameObjectExtensions {

inline void SetLayerRecursively(engine::Node* a_node, int a_layer) {
    a_node->SetLayer(a_layer);
    for (engine::Node* child : a_node->Children()) SetLayerRecursively(child, a_layer);
}

inline void SetLayerRecursively(engine::Node* a_node, std::string_view a_layerName) {
    const int layer = engine::Layers::Find(a_layerName);
    if (layer < 0) return engine::Log::Error("there is no layer '{}'", a_layerName);
    SetLayerRecursively(a_node, layer);
}

template <class T>
T* GetOrAddComponent(engine::Node* a_node) {
    T* component = a_node->Get<T>();
    return component ? component : a_node->Add<T>();
}

template <class T>
bool HasComponent(const engine::Node* a_node) {
    return a_node->Get<T>() != nullptr;
}

/// The component goes at the end of the frame.
template <class T>
void RemoveComponent(engine::Node* a_node) {
    if (T* component = a_node->Get<T>()) component->DestroyComponent();
}

/// The components on the node's active descendants, depth first.
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(const engine::Node* a_node) {
    std::vector<T*> components = a_node->GetAllBelow<T>();
    std::erase_if(components, [a_node](const T* a_component) { return a_component->GetNode() == a_node; });
    return components;
}

}  // namespace KVO_GameObjectExtensions
