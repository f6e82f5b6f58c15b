#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

/// Whether a search below a node also looks into inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

/// One thing in a scene: a place in the tree, a transform, and the components that give it looks and behaviour.
class Node final : public Object {
public:
    /// An empty node in the active scene, on its parent's layer.
    static Node* Create(std::string a_name, Node* a_parent = nullptr);
    /// Destroys the node and its subtree at the end of the frame.
    void Destroy();
    /// Lets a root node survive scene loads; does nothing on any other.
    void KeepAcrossScenes() { m_isKept = m_isKept || !m_parent; }
    bool IsKept() const { return m_isKept; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    /// "Root/Child/Node".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    int Layer() const { return m_layer; }
    /// This node only.
    void SetLayer(int a_layer);

    /// The node's own switch.
    bool IsActive() const { return m_isActive; }
    /// It and all its ancestors are switched on.
    bool IsActiveInTree() const { return m_isActiveInTree; }
    void SetActive(bool a_isActive);

    // The tree.

    enum class Keep { World, Local };

    Node* Parent() const { return m_parent; }
    Node* Root();
    const std::vector<Node*>& Children() const { return m_children; }
    /// Becomes the last child, or a root of the active scene for null.
    void SetParent(Node* a_parent, Keep a_keep = Keep::World);
    void SetSiblingIndex(int a_index);
    /// True for the ancestor itself too.
    bool IsUnder(const Node* a_ancestor) const;
    Node* FindChild(std::string_view a_name) const;
    /// The shallowest descendant of that name, inactive ones included.
    Node* FindNearest(std::string_view a_name) const;

    // The transform. Angles are Euler degrees, kept as they were set.

    Vec3 LocalPosition() const { return m_position; }
    Vec3 LocalAngles() const { return m_angles; }
    Quat LocalRotation() const { return EulerToQuat(m_angles); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 a_position);
    void SetLocalAngles(Vec3 a_degrees);
    void SetLocalRotation(const Quat& a_rotation) { SetLocalAngles(QuatToEuler(a_rotation)); }
    void SetLocalScale(Vec3 a_scale);

    Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
    /// The ancestors' rotations and its own; mirroring plays no part.
    Quat WorldRotation() const;
    /// The product of the scales, axis by axis.
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 a_position);
    void SetWorldRotation(const Quat& a_rotation);
    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const {
        if (m_isMatrixStale) UpdateMatrix();
        return m_worldMatrix;
    }
    Vec3 LocalToWorld(Vec3 a_point) const { return Vec3(WorldMatrix() * Vec4(a_point, 1)); }
    /// An axis that is scaled to nothing comes back as 0.
    Vec3 WorldToLocal(Vec3 a_point) const;
    /// Differs from the value last read whenever the world matrix may have changed since.
    std::uint32_t TransformVersion() const {
        WorldMatrix();
        return m_transformVersion;
    }

    /// Opacity, multiplied into everything drawn in the subtree.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a_alpha) { m_alpha = a_alpha; }
    float WorldAlpha() const;

    // Components. T may also be a base class or a listener interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Adds a component and runs its creation and enable hooks.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(TypeOf<T>()));
    }
    Component* Add(const TypeInfo& a_type);

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* own = Get<T>();
        return own || !m_parent ? own : m_parent->GetAbove<T>();
    }
    /// On this node or below it, depth first. The node's own switch is not looked at.
    template <class T>
    T* GetBelow(Search a_search = Search::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const Node* child : m_children) {
            if (!child->IsSearched(a_search)) continue;
            if (T* found = child->GetBelow<T>(a_search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllBelow(Search a_search = Search::ActiveOnly) const {
        std::vector<T*> all;
        CollectBelow(all, a_search);
        return all;
    }
    template <class T>
    void CollectBelow(std::vector<T*>& a_all, Search a_search) const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) a_all.push_back(found);
        }
        for (const Node* child : m_children) {
            if (child->IsSearched(a_search)) child->CollectBelow(a_all, a_search);
        }
    }

    /// Calls the method on every component of this node that declares it; false when none does.
    bool Send(std::string_view a_method, const Argument& a_argument = {});
    /// The same for this node and its active descendants.
    bool Broadcast(std::string_view a_method, const Argument& a_argument = {});

private:
    friend class Component;
    friend class World;
    friend class NodeBuilder;

    Node() = default;
    ~Node() override = default;

    bool IsSearched(Search a_search) const { return m_isActive || a_search == Search::IncludeInactive; }
    std::vector<Node*>& Siblings();
    Component* Attach(const TypeInfo& a_type);
    void SyncActivity();
    void SpreadActivity(std::vector<Component*>& a_affected);
    void MarkMatrixStale();
    void TellWatchers();
    void UpdateMatrix() const;

    std::string m_name;
    std::string m_tag;
    std::string m_addedScene;  ///< For a root: the scene loaded on top that it came with.
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_position{0};
    Vec3 m_angles{0};
    Vec3 m_scale{1};
    mutable Mat4 m_worldMatrix{1};
    mutable std::uint32_t m_transformVersion = 0;
    mutable bool m_isMatrixStale = true;
    float m_alpha = 1;
    int m_layer = 0;
    bool m_isActive = true;
    bool m_isActiveInTree = true;
    bool m_isKept = false;
    bool m_isWatched = false;
};

}  // namespace engine
