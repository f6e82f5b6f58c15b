#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Argument.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/data/DataError.h"

namespace engine {

class Node;
struct TypeInfo;
template <class T>
class Fields;

/// A piece of behaviour on a node. A derived class names Component, or a class derived from it, as its first base.
class Component : public Object {
public:
    static void Describe(Fields<Component>&) {}

    Node* GetNode() const { return m_node; }
    const TypeInfo& Type() const { return *m_typeInfo; }
    /// Where data declares this component.
    SourceLocation Origin() const { return m_origin; }

    bool IsEnabled() const { return m_isComponentEnabled; }
    void SetEnabled(bool a_isEnabled);
    /// Enabled and on an active node: it has had OnEnable and gets callbacks.
    bool IsLive() const { return m_isLive; }
    /// Takes this component alone off its node, at the end of the frame.
    void DestroyComponent();

    /// Asks for OnNodeChanged, which spares polling a great many nodes that seldom move.
    void WatchNode();

    /// Runs the task's first step now. It dies when this node is deactivated or this component destroyed.
    TaskHandle StartTask(Task a_task);
    void StopTasks();

    /// Calls a method declared in Describe; false when there is none of that name.
    bool Call(std::string_view a_method, const Argument& a_argument = {});
    /// Calls it after a scaled time, whether or not the node is active then.
    void CallLater(std::string a_method, float a_seconds);
    /// Without a name, cancels all.
    void CancelCalls(std::string_view a_method = {});

    /// Runs a callback into this component. An exception is logged as an error, and the game goes on; a fault in
    /// the text of a data file goes on up, to end the run with its file and line.
    template <class Callback>
    void Guard(Callback&& a_callback) {
        try {
            a_callback();
        } catch (const FileFault&) {
            throw;
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    }

    /// Once, inside the instantiation, when every reference is wired; on inactive nodes too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update or physics step, and only while live.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnStep() {}
    virtual void OnUpdate() {}
    /// After the frame's tasks and animators.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The window was minimised (true) or came back (false).
    virtual void OnPause(bool /*a_isPaused*/) {}
    virtual void OnQuit() {}
    /// Loading, cloning or animation has written declared fields directly. The first call precedes OnCreate.
    virtual void OnFieldsChanged() {}
    /// After WatchNode: the node's layer, parent or world transform has changed. Further moves are not told until the
    /// world transform has been read. It comes in the middle of the change, so only take note.
    virtual void OnNodeChanged() {}
    /// The asset check has built this component and its tree, with no other hook run: throw a DataError on a fault.
    virtual void OnCheck() {}

private:
    friend class Node;
    friend class World;
    friend class NodeBuilder;

    void SyncLiveness();
    void ReportFailure(const std::exception& a_error) const;

    Node* m_node = nullptr;
    const TypeInfo* m_typeInfo = nullptr;
    SourceLocation m_origin;
    std::uint64_t m_creationOrder = 0;
    unsigned m_listedHooks = 0;
    bool m_isComponentEnabled = true;
    bool m_isCreated = false;
    bool m_isLive = false;
    bool m_hasStarted = false;
    bool m_hasTasks = false;
    bool m_isBeingDestroyed = false;
};

}  // namespace engine
