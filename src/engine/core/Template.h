#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

struct Blueprint;

/// Names a file of `assets/templates`, from which nodes are instantiated. As a field it may be empty.
class Template {
public:
    Template() = default;
    explicit Template(std::string a_name) : m_name(std::move(a_name)) {}

    const std::string& Name() const { return m_name; }
    /// It names a template that exists.
    explicit operator bool() const;
    /// Throws a DataError when there is no such template or it is faulty.
    const Blueprint& Load() const;

    void ReadData(const DataNode& a_data, const LoadContext&);

private:
    std::string m_name;
    mutable std::shared_ptr<const Blueprint> m_blueprint;
};

/// Makes an instance named "template(Clone)" and runs its creation and enable hooks. Under a parent it keeps the
/// template's transform as its local one, and takes the parent's layer where the template names none.
Node* Instantiate(const Template& a_template, Node* a_parent = nullptr);
/// A root of the scene that already stands at the position when its hooks run.
Node* Instantiate(const Template& a_template, Vec3 a_position);
/// Copies a living subtree and its declared fields.
Node* Instantiate(const Node& a_original, Node* a_parent = nullptr);

/// Instantiates, and returns the first T on the instance or below it.
template <class T, class Source, class Place = Node*>
T* Instantiate(const Source& a_source, Place a_place = nullptr) {
    return Instantiate(a_source, a_place)->template GetBelow<T>(Search::IncludeInactive);
}

}  // namespace engine
