#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

struct Blueprint;

class Scheduler;

/// Owns every node, loads scenes, and calls the components' hooks for the frame loop.
class World {
public:
    enum class Load { Replace, OnTop };

    World();
    ~World();

    /// The scene is loaded at the start of the next frame. False, with an error logged, when there is none.
    bool LoadScene(const std::string& a_name, Load a_mode = Load::Replace);
    /// Reads a scene's data, and loads the assets that its fields name, for a LoadScene of it that follows, so that
    /// the frame that builds it has that much less to do. A fault is left for that load to report.
    void PrepareScene(const std::string& a_name);
    /// Destroys what a scene loaded on top brought with it.
    void UnloadScene(std::string_view a_name);
    /// From LoadScene until the creation and start hooks of that scene have all run.
    bool IsLoading() const { return !m_requests.empty() || m_isSceneStarting; }
    static bool HasScene(std::string_view a_name);
    /// The scene that last replaced the others.
    const std::string& ActiveSceneName() const { return m_activeScene; }

    /// Holds what the scenes brought still, from the next frame on, while what is kept across scenes goes on: a window
    /// on that layer can ask the player something with the game standing still behind it. Held components get no
    /// hooks, their tasks and delayed calls wait, with their clocks stopped, animation and physics stop, and the scene
    /// time stands still. Loading a scene in place of the others ends the hold.
    void HoldScenes(bool a_isHeld) { m_isHoldRequested = a_isHeld; }
    bool IsHoldingScenes() const { return m_isHeld; }
    /// Within a hold, whether this node is held.
    bool IsHeld(const Node& a_node) const;

    const std::vector<Node*>& Roots() const { return m_roots; }
    /// The first active node of that name.
    Node* FindNode(std::string_view a_name) const;
    template <class T>
    std::vector<T*> FindAll(Search a_search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const Node* root : m_roots) {
            if (root->IsSearched(a_search)) root->CollectBelow(all, a_search);
        }
        return all;
    }
    std::size_t NodeCount() const;

    // For the frame loop, in its order.

    /// Whether it loaded a scene.
    bool LoadRequestedScenes();
    void RunStartHooks();
    void RunStepHooks();
    void RunUpdates();
    Scheduler& Tasks() { return *m_scheduler; }
    void RunLateUpdates();
    void RunDestruction();
    void NotifyPause(bool a_isPaused);
    void NotifyQuit();
    void DestroyEverything();

    /// The roots of the scene whose references are being wired.
    const std::vector<Node*>& RootsBeingBuilt() const { return m_rootsBeingBuilt; }

private:
    friend class Component;
    friend class Node;
    friend class NodeBuilder;

    struct Request {
        std::string m_name;
        Load m_mode;
    };

    /// The live components that override one per-frame hook, in order of creation.
    struct HookList {
        TypeInfo::Hook m_hook;
        void (Component::*m_method)();
        std::vector<Component*> m_components{};
        bool m_isSorted = true;
    };

    void LoadNow(const Request& a_request);
    void BringToLife(const std::vector<Component*>& a_components);
    void Enlist(Component& a_component);
    void Run(HookList& a_list);
    void DestroyLater(Object& a_object) { m_doomed.emplace_back(&a_object); }
    void Retire(const std::vector<Component*>& a_components);
    void Free(Node& a_node);

    std::vector<Node*> m_roots;
    std::vector<Node*> m_rootsBeingBuilt;
    std::unique_ptr<Scheduler> m_scheduler;
    std::array<HookList, 3> m_hookLists;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Component>> m_starting;
    std::vector<Ref<Object>> m_doomed;
    std::vector<Request> m_requests;
    std::string m_activeScene;
    /// What PrepareScene read, and for which scene.
    std::string m_preparedScene;
    std::vector<Blueprint> m_prepared;
    std::uint64_t m_componentsMade = 0;
    bool m_isSceneStarting = false;
    bool m_isHoldRequested = false;
    bool m_isHeld = false;
};

World& TheWorld();

/// Awaited in a task that a creation hook started: goes on when every creation and start hook of the scene has run.
class SceneStarted : public PolledWait {
public:
    bool IsWaiting() override { return TheWorld().IsLoading(); }
};

}  // namespace engine
