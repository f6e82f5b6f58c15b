/*
 * Takes the node tree through its life: queued scene requests are built into nodes from
 * blueprints, components get their creation, start and per-frame hooks, and doomed objects are
 * retired and then freed. Requests, unstarted components and doomed objects wait in queues that
 * are emptied at set points of the frame, and each queue may grow while its hooks run. Enlist
 * feeds the start queue and the three hook lists, which Run cleans and sorts before it calls
 * anything.
 */
#include "engine/core/World.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Blueprint.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NodeBuilder.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Searches depth first, a node before its children. An inactive node hides its whole subtree, even
// active nodes within it.
Node* FindActive(const std::vector<Node*>& a_nodes, std::string_view a_name) {
    for (Node* node : a_nodes) {
        if (!node->IsActive()) continue;
        if (Node* found = node->Name() == a_name ? node : FindActive(node->Children(), a_name)) return found;
    }
    return nullptr;
}

std::size_t CountNodes(const std::vector<Node*>& a_nodes) {
    std::size_t count = a_nodes.size();
    for (const Node* node : a_nodes) count += CountNodes(node->Children());
    return count;
}

}  // namespace

World& TheWorld() {
    return RunLocal<World>();
}

// RunStepHooks, RunUpdates and RunLateUpdates pick their list by index 0, 1 and 2, so the order
// here must match them.
World::World()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_hookLists{{{TypeInfo::kStep, &Component::OnStep},
                   {TypeInfo::kUpdate, &Component::OnUpdate},
                   {TypeInfo::kLateUpdate, &Component::OnLateUpdate}}} {}

// Defined here because the header only declares Scheduler and Blueprint, and destroying the
// members needs the full types.
World::~World() = default;

bool World::HasScene(std::string_view a_name) {
    return Assets().Exists("scenes", a_name);
}

bool World::LoadScene(const std::string& a_name, Load a_mode) {
    if (!HasScene(a_name)) {
        Log::Error("there is no scene '{}'", a_name);
        return false;
    }
    m_requests.push_back({a_name, a_mode});
    return true;
}

void World::PrepareScene(const std::string& a_name) {
    m_preparedScene.clear();
    m_prepared.clear();
    if (!HasScene(a_name)) return;
    try {
        m_prepared = Blueprint::OfScene(a_name);
    } catch (const std::exception&) {
        return;
    }
    for (const Blueprint& blueprint : m_prepared) blueprint.ReadAhead();
    // Set last: LoadNow uses m_prepared only when this name matches, so a preparation that broke
    // off is not used.
    m_preparedScene = a_name;
}

void World::UnloadScene(std::string_view a_name) {
    for (Node* root : m_roots) {
        // LoadNow gives no m_addedScene to the roots of a replacing scene, so an empty name must
        // not count as a match.
        if (!a_name.empty() && root->m_addedScene == a_name) root->Destroy();
    }
}

bool World::LoadRequestedScenes() {
    // The requested hold takes effect here, before the frame's hooks, and not in the middle of a
    // pass.
    m_isHeld = m_isHoldRequested;
    if (m_isHeld) Clock::HoldSceneTime();
    if (m_requests.empty()) return false;
    // The exchange below empties m_requests, so this flag keeps IsLoading true until the start
    // hooks have run. A LoadScene called by one of those hooks goes into the fresh queue and waits
    // for the next call.
    m_isSceneStarting = true;
    for (const Request& request : std::exchange(m_requests, {})) LoadNow(request);
    RunStartHooks();
    m_isSceneStarting = false;
    return true;
}

void World::LoadNow(const Request& a_request) {
    // Prepared data serves one load at most: the name is taken out here, and a load of another
    // scene drops the data below.
    const bool isPrepared = std::exchange(m_preparedScene, {}) == a_request.m_name;
    // Read before anything is destroyed, so that a fault in the data throws while the old scene
    // still stands.
    const std::vector<Blueprint> blueprints =
        isPrepared ? std::exchange(m_prepared, {}) : Blueprint::OfScene(a_request.m_name);
    m_prepared.clear();
    if (a_request.m_mode == Load::Replace) {
        for (Node* root : m_roots) {
            if (!root->m_isKept) root->Destroy();
        }
        RunDestruction();
        m_activeScene = a_request.m_name;
        m_isHeld = m_isHoldRequested = false;
        Clock::MarkSceneLoaded();
    }
    NodeBuilder builder;
    for (const Blueprint& blueprint : blueprints) {
        Node* root = builder.Add(blueprint, nullptr);
        if (a_request.m_mode == Load::OnTop) root->m_addedScene = a_request.m_name;
    }
    // Wiring waits until all roots are added, so that a reference can reach a root that stands
    // later in the list.
    builder.Wire();
    builder.BringToLife();
}

// Only the root's kept flag counts, so the climb goes all the way up.
bool World::IsHeld(const Node& a_node) const {
    if (!m_isHeld) return false;
    const Node* root = &a_node;
    while (root->Parent()) root = root->Parent();
    return !root->IsKept();
}

Node* World::FindNode(std::string_view a_name) const {
    return FindActive(m_roots, a_name);
}

std::size_t World::NodeCount() const {
    return CountNodes(m_roots);
}

// Two passes, so that every OnCreate in the batch has been called before the first component's
// liveness is synced. Retire calls OnDestroy only where m_isCreated is set.
void World::BringToLife(const std::vector<Component*>& a_components) {
    for (Component* component : a_components) {
        component->Guard([component] { component->OnCreate(); });
        component->m_isCreated = true;
    }
    for (Component* component : a_components) component->SyncLiveness();
}

void World::Enlist(Component& a_component) {
    if (!a_component.m_hasStarted) {
        m_unstarted.emplace_back(&a_component);
        return;
    }
    for (HookList& list : m_hookLists) {
        // The bits in m_listedHooks prevent double entries when a component comes back before Run
        // has dropped it. With m_hooks 5 (step and late update) and m_listedHooks 1, only the
        // late-update list gains it.
        if (!(a_component.Type().m_hooks & list.m_hook) || (a_component.m_listedHooks & list.m_hook)) continue;
        a_component.m_listedHooks |= list.m_hook;
        list.m_components.push_back(&a_component);
        list.m_isSorted = false;
    }
}

void World::RunStartHooks() {
    // OnStart may bring in further components; the loop starts those in the same call. Swapping
    // the queues keeps m_starting unchanged while it is walked.
    while (!m_unstarted.empty()) {
        m_starting.swap(m_unstarted);
        // References to objects that are gone compare equal to null, and the sort below would
        // dereference them.
        std::erase(m_starting, nullptr);
        std::ranges::sort(m_starting, {}, [](Component* a_component) { return a_component->m_creationOrder; });
        for (Component* component : m_starting) {
            // The liveness test comes first, so a component that is not live stays unstarted and
            // can be enlisted again. The exchange skips one that was queued twice.
            if (!component->m_isLive || std::exchange(component->m_hasStarted, true)) continue;
            Enlist(*component);
            component->Guard([component] { component->OnStart(); });
        }
        m_starting.clear();
    }
}

void World::Run(HookList& a_list) {
    RunStartHooks();
    // Clearing the bit along with the entry lets Enlist add the component again later.
    std::erase_if(a_list.m_components, [&](Component* a_component) {
        if (!a_component->m_isLive) a_component->m_listedHooks &= ~a_list.m_hook;
        return !a_component->m_isLive;
    });
    if (!std::exchange(a_list.m_isSorted, true))
        std::ranges::sort(a_list.m_components, {}, &Component::m_creationOrder);
    // A hook may append to this list, which can move its storage: hence the index, and the count
    // fixed beforehand, which leaves newcomers to the next pass.
    for (std::size_t index = 0, count = a_list.m_components.size(); index < count; ++index) {
        Component* component = a_list.m_components[index];
        // An earlier hook of this pass may have ended its liveness. Held components are skipped
        // but stay listed.
        if (!component->m_isLive || IsHeld(*component->m_node)) continue;
        component->Guard([&] { (component->*a_list.m_method)(); });
    }
}

void World::RunStepHooks() {
    Run(m_hookLists[0]);
}
void World::RunUpdates() {
    Run(m_hookLists[1]);
}
void World::RunLateUpdates() {
    Run(m_hookLists[2]);
}

void World::RunDestruction() {
    // Nothing is freed before every destruction hook has run, so those hooks can still reach one another.
    std::size_t retired = 0;
    // Destruction hooks can doom more objects, so the size is read anew on each turn.
    for (; retired < m_doomed.size(); ++retired) {
        Object* object = m_doomed[retired];
        if (auto* node = dynamic_cast<Node*>(object)) {
            Retire(node->GetAllBelow<Component>(Search::IncludeInactive));
        } else if (object) {
            Retire({static_cast<Component*>(object)});
        }
    }
    if (retired == 0) return;
    // What the hooks below doom lands in the emptied queue and waits for the next call. An entry
    // already freed along with its parent is null here and matches neither branch.
    for (const Ref<Object>& doomed : std::exchange(m_doomed, {})) {
        if (auto* node = dynamic_cast<Node*>(doomed.Ptr())) {
            // A hook may have added to the subtree since.
            Retire(node->GetAllBelow<Component>(Search::IncludeInactive));
            std::erase(node->Siblings(), node);
            Free(*node);
        } else if (auto* component = static_cast<Component*>(doomed.Ptr())) {
            component->StopTasks();
            std::erase_if(component->m_node->m_components, [&](const auto& a_own) { return a_own.get() == component; });
        }
    }
}

void World::Retire(const std::vector<Component*>& a_components) {
    unsigned listedHooks = 0;
    for (Component* component : a_components) {
        // A component may be doomed both by itself and through its node; the exchange lets its
        // OnDestroy run once.
        if (std::exchange(component->m_isBeingDestroyed, true)) continue;
        component->StopTasks();
        component->SyncLiveness();
        // As with disabling, every fault is only logged: the destruction has to run to its end.
        try {
            if (component->m_isCreated) component->OnDestroy();
        } catch (const std::exception& error) {
            component->ReportFailure(error);
        }
        listedHooks |= component->m_listedHooks;
    }
    // Only lists that held one of these components are scanned: listed bits 1 and 4 join to 5,
    // which skips the update list.
    for (HookList& list : m_hookLists) {
        if (!(listedHooks & list.m_hook)) continue;
        std::erase_if(list.m_components, [](const Component* a_component) { return a_component->m_isBeingDestroyed; });
    }
}

// Works from the bottom up, so a child is freed while its parent still exists.
void World::Free(Node& a_node) {
    for (const auto& component : a_node.m_components) component->StopTasks();
    for (Node* child : std::exchange(a_node.m_children, {})) Free(*child);
    delete &a_node;
}

void World::NotifyPause(bool a_isPaused) {
    for (Component* component : FindAll<Component>()) {
        // FindAll returned a snapshot, and an earlier hook may have changed whether this component
        // is live.
        if (component->IsLive()) component->Guard([&] { component->OnPause(a_isPaused); });
    }
}

void World::NotifyQuit() {
    for (Component* component : FindAll<Component>()) {
        if (component->IsLive()) component->Guard([component] { component->OnQuit(); });
    }
}

void World::DestroyEverything() {
    // The scene goes first, while the lasting objects that it leans on are still there.
    for (Node* root : m_roots) {
        if (!root->m_isKept) root->Destroy();
    }
    RunDestruction();
    // Destruction hooks may create new roots, so this repeats until none is left. Later roots are
    // doomed before earlier ones.
    while (!m_roots.empty()) {
        for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root) (*root)->Destroy();
        RunDestruction();
    }
}

}  // namespace engine
