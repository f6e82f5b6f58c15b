#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"

namespace engine {

/// A call by name on the components of a node. In data: `{target: Menu, call: OnArtsButton, with: 2}`.
struct NamedCall {
    static void Describe(Fields<NamedCall>& a_fields);

    Ref<Node> m_target;  ///< The widget's own node when unset.
    std::string m_method;
    std::string m_argument;
};

/// The list of things to do when a widget's event happens: calls named in data, then handlers added by code.
class Callbacks {
public:
    /// The handler is dropped when its owner is destroyed, so it may capture the owner.
    void Add(Component* a_owner, std::function<void()> a_handler);
    template <class Owner, class Declaring>
    void Add(Owner* a_owner, void (Declaring::*a_method)()) {
        Add(a_owner, [a_owner, a_method] { (a_owner->*a_method)(); });
    }
    /// Removes the calls named in data too.
    void Clear();

    /// A handler may change the list; the changes count from the next time.
    void Run(const Component& a_widget) const;

    /// Throws a DataError when a call names a method that its target lacks.
    void Check(const Component& a_widget) const;

private:
    template <class>
    friend struct Codec;

    struct Handler {
        Ref<Component> m_owner;
        std::function<void()> m_run;
    };
    using Handlers = std::vector<Handler>;

    std::vector<NamedCall> m_calls;
    /// Replaced, never changed, so that a run under way keeps its own.
    std::shared_ptr<const Handlers> m_handlers;
};

/// Data gives one call or a list of them. A clone gets those, and none of the handlers.
template <>
struct Codec<Callbacks> {
    static void Read(Callbacks& a_value, const DataNode& a_data, const LoadContext& a_context);
    static void Clone(Callbacks& a_to, const Callbacks& a_from, const CloneMap& a_copies);
};

}  // namespace engine
