/*
 * Runs what a widget's event triggers, in two stages: calls named in data are sent to nodes, then
 * handlers added by code run under their owners. The handler list is shared and immutable, so Add
 * builds a new one and Run can hold on to the old one. Check looks up the named methods ahead of
 * time, and the codec reads and clones the data calls.
 */
#include "engine/widgets/Callbacks.h"

#include "engine/core/Node.h"

namespace engine {
namespace {

Node& TargetOf(const NamedCall& a_call, const Component& a_widget) {
    return a_call.m_target ? *a_call.m_target : *a_widget.GetNode();
}

}  // namespace

void NamedCall::Describe(Fields<NamedCall>& a_fields) {
    a_fields.Add("target", &NamedCall::m_target);
    a_fields.Add("call", &NamedCall::m_method).Required();
    a_fields.Add("with", &NamedCall::m_argument);
}

void Callbacks::Add(Component* a_owner, std::function<void()> a_handler) {
    Handlers handlers = m_handlers ? *m_handlers : Handlers();
    // Handlers whose owner is gone are dropped here, so the list does not keep growing when
    // short-lived components register.
    std::erase_if(handlers, [](const Handler& a_old) { return !a_old.m_owner; });
    handlers.push_back({a_owner, std::move(a_handler)});
    m_handlers = std::make_shared<const Handlers>(std::move(handlers));
}

void Callbacks::Clear() {
    m_calls.clear();
    m_handlers.reset();
}

void Callbacks::Run(const Component& a_widget) const {
    // Taken before the calls are sent, since one of them may already add handlers or clear the
    // list.
    const std::shared_ptr<const Handlers> handlers = m_handlers;
    // Loops over a copy, because a call that reaches Clear would otherwise destroy the vector
    // under the loop.
    for (const NamedCall& call : std::vector(m_calls)) TargetOf(call, a_widget).Send(call.m_method, call.m_argument);
    if (!handlers) return;
    for (const Handler& handler : *handlers) {
        // Tested right before each handler, as an earlier one may have destroyed this owner.
        if (handler.m_owner) handler.m_owner->Guard(handler.m_run);
    }
}

void Callbacks::Check(const Component& a_widget) const {
    for (const NamedCall& call : m_calls) {
        const Node& target = TargetOf(call, a_widget);
        const auto declaresIt = [&](const auto& a_component) { return a_component->Type().FindMethod(call.m_method); };
        // One component with the method is enough; the others on the node need not have it.
        if (std::ranges::none_of(target.Components(), declaresIt)) {
            throw DataError(a_widget.Origin(),
                            "nothing on '" + target.Name() + "' has a method '" + call.m_method + "'");
        }
    }
}

void Codec<Callbacks>::Read(Callbacks& a_value, const DataNode& a_data, const LoadContext& a_context) {
    a_value.m_calls = a_data.IsList() ? ReadAs<std::vector<NamedCall>>(a_data, a_context)
                                      : std::vector{ReadAs<NamedCall>(a_data, a_context)};
}

void Codec<Callbacks>::Clone(Callbacks& a_to, const Callbacks& a_from, const CloneMap& a_copies) {
    Codec<std::vector<NamedCall>>::Clone(a_to.m_calls, a_from.m_calls, a_copies);
}

}  // namespace engine
