/*
 * Drives a component's live state and passes its tasks and delayed calls to the world's scheduler.
 * Liveness is derived from several flags and the node's state, so whoever changes one of them must
 * call SyncLiveness, which runs OnEnable or OnDisable only when the result differs.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool a_isEnabled) {
    m_isComponentEnabled = a_isEnabled;
    SyncLiveness();
}

void Component::SyncLiveness() {
    const bool isLive = m_isCreated && m_isComponentEnabled && !m_isBeingDestroyed && m_node->IsActiveInTree();
    if (isLive == m_isLive) return;
    // Set before the callbacks, so that an OnEnable that calls SetEnabled(false) is compared with
    // the new state and gets its OnDisable.
    m_isLive = isLive;
    if (isLive) {
        TheWorld().Enlist(*this);
        return Guard([this] { OnEnable(); });
    }
    // What is on its way out can end nothing, so even a fault in a data file is only logged.
    try {
        OnDisable();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
}

void Component::DestroyComponent() {
    TheWorld().DestroyLater(*this);
}

void Component::WatchNode() {
    m_node->m_isWatched = true;
}

TaskHandle Component::StartTask(Task a_task) {
    // Set before Start, which runs the task's first step: a StopTasks called from there must find
    // the flag.
    m_hasTasks = true;
    return TheWorld().Tasks().Start(*this, std::move(a_task));
}

void Component::StopTasks() {
    if (std::exchange(m_hasTasks, false)) TheWorld().Tasks().StopTasksOf(*this);
}

bool Component::Call(std::string_view a_method, const Argument& a_argument) {
    const NamedMethod* method = m_typeInfo->FindMethod(a_method);
    if (method) Guard([&] { method->m_call(*this, a_argument); });
    // True means that the method exists, even if it threw and Guard logged the failure.
    return method != nullptr;
}

void Component::CallLater(std::string a_method, float a_seconds) {
    // Checked now, so a misspelt name is logged by the caller's frame and not when the delay ends.
    if (!m_typeInfo->FindMethod(a_method)) return Log::Error("{} declares no method '{}'", Type().m_name, a_method);
    TheWorld().Tasks().CallLater(*this, std::move(a_method), a_seconds);
}

void Component::CancelCalls(std::string_view a_method) {
    TheWorld().Tasks().CancelCalls(*this, a_method);
}

void Component::ReportFailure(const std::exception& a_error) const {
    Log::Error("{} on '{}': {}", Type().m_name, m_node->Path(), a_error.what());
}

}  // namespace engine
