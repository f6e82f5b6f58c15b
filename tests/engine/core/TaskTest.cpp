/*
 * Checks tasks, which are coroutines started by a component, and delayed calls by method name:
 * when they run, what they wait for and what ends them. The coroutines of one helper component
 * write into a trace that belongs to the test, so its entries tell who was resumed and in which
 * order. The worker under test hangs below a parent, which lets a test deactivate or destroy it
 * from above. Time passes only through RunFrames and RunSeconds.
 */
#include "engine/physics/Body2D.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Trace = std::vector<std::string>;

struct Worker : Component {
    // Makes Ring known by name, which is how CallLater and CancelCalls refer to it.
    static void Describe(Fields<Worker>& a_fields) { a_fields.Method("Ring", &Worker::Ring); }
    void Ring() { ++m_rings; }
    void OnUpdate() override { ++m_updates; }

    // The text is taken by value, so the coroutine keeps its own copy; the trace is only pointed
    // to and has to outlive the task.
    Task CoNote(Trace* a_trace, std::string a_text) {
        a_trace->push_back(a_text);
        co_return;
    }
    Task CoNoteLater(Trace* a_trace, float a_seconds) {
        co_await Seconds(a_seconds);
        a_trace->push_back(GetNode()->Name());
    }
    // Taking the task by value makes this coroutine the owner of the one it waits for.
    Task CoAwaitThenNote(Trace* a_trace, Task a_task) {
        co_await a_task;
        a_trace->push_back("waiter");
    }
    Task CoInterrupt(Trace* a_trace, std::function<void()> a_interruption) {
        // Lets StartTask return first. An interruption that stops the task through its handle
        // would otherwise run before the handle was assigned.
        co_await NextFrame();
        a_interruption();
        // This child never waits, so an interrupted task still gets through it; the next wait is
        // where it ends.
        co_await CoNote(a_trace, "ran on");
        co_await NextFrame();
        a_trace->push_back("survived");
    }
    /// Each asking counts; the condition holds from the given asking on.
    Task CoWaitFor(Trace* a_trace, int* a_askings, int a_holdsFrom) {
        // The captured parameters live in the coroutine's frame and stay valid while it is
        // suspended.
        co_await WaitUntil([&] { return ++*a_askings >= a_holdsFrom; });
        a_trace->push_back(GetNode()->Name());
    }
    Task CoActivate(Trace* a_trace) {
        // Runs in the first step, before any wait could end a task on an inactive node.
        GetNode()->SetActive(true);
        co_await CoNoteLater(a_trace, 0);
    }

    int m_rings = 0;
    int m_updates = 0;
};

class TaskTest : public EngineTest {
protected:
    Node* m_parent = Node::Create("parent");
    // Built from m_parent, which therefore has to be declared first.
    Worker* m_worker = Node::Create("worker", m_parent)->Add<Worker>();
    Trace m_trace;
};

TEST_F(TaskTest, FirstStepAndInstantChildrenRunInsideTheStartingCall) {
    // Nothing in this chain waits, so it is over before StartTask returns.
    EXPECT_FALSE(m_worker->StartTask(m_worker->CoAwaitThenNote(&m_trace, m_worker->CoNote(&m_trace, "a"))).IsRunning());
    EXPECT_THAT(m_trace, ElementsAre("a", "waiter"));
}

TEST_F(TaskTest, TimedWaitFollowsTheTimeScale) {
    Clock::SetTimeScale(4);
    m_worker->StartTask(m_worker->CoNoteLater(&m_trace, 1));
    // At scale 4 one second of scaled time takes 0.25 s, or 15 frames of 1/60 s: 14 are too few
    // and the next one ends the wait.
    RunFrames(14);
    EXPECT_TRUE(m_trace.empty());
    RunFrames(1);
    EXPECT_EQ(m_trace.size(), 1U);
}

TEST_F(TaskTest, DiesMidWaitWithItsNodeButNotWithItsComponentDisabled) {
    const TaskHandle first = m_worker->StartTask(m_worker->CoNoteLater(&m_trace, 0.1f));
    m_parent->SetActive(false);
    m_parent->SetActive(true);
    // Deactivating the parent has ended the task for good; activating it again does not bring it
    // back.
    EXPECT_FALSE(first.IsRunning());

    m_worker->StartTask(m_worker->CoNoteLater(&m_trace, 0.1f));
    m_worker->SetEnabled(false);
    RunSeconds(0.2);
    m_worker->StartTask(m_worker->CoNoteLater(&m_trace, 0.1f));
    m_parent->Destroy();
    RunSeconds(0.2);
    // The only entry is from the second task, which ran on while its component was disabled. The
    // first ended with the deactivation and the third with the node.
    EXPECT_THAT(m_trace, ElementsAre("worker"));
}

TEST_F(TaskTest, DeactivatingOrStoppingItselfRunsOnToTheNextWait) {
    TaskHandle handle;
    handle = m_worker->StartTask(m_worker->CoInterrupt(&m_trace, [&] { handle.Stop(); }));
    m_worker->StartTask(m_worker->CoInterrupt(&m_trace, [&] { m_parent->SetActive(false); }));
    RunFrames(5);
    // Both get past the interruption and the child that does not wait, and neither reaches
    // "survived".
    EXPECT_THAT(m_trace, ElementsAre("ran on", "ran on"));
}

TEST_F(TaskTest, AwaitedTaskBelongsToItsWaiterAndEndsWithItsComponent) {
    Worker* hidden = Node::Create("hidden")->Add<Worker>();
    Worker* doomed = Node::Create("doomed")->Add<Worker>();
    m_worker->StartTask(m_worker->CoAwaitThenNote(&m_trace, hidden->CoNoteLater(&m_trace, 0.1f)));
    m_worker->StartTask(m_worker->CoAwaitThenNote(&m_trace, doomed->CoNoteLater(&m_trace, 0.1f)));
    hidden->GetNode()->SetActive(false);
    doomed->GetNode()->Destroy();
    RunSeconds(0.2);
    // The first "waiter" had awaited the doomed worker: that task ended without a note, and its
    // waiter went on. The hidden worker's task belongs to the active worker awaiting it, so it
    // sits out its 0.1 s, notes "hidden" and lets its waiter follow.
    EXPECT_THAT(m_trace, ElementsAre("waiter", "hidden", "waiter"));
}

TEST_F(TaskTest, WaitUntilCostsNoFrameWhenItsConditionHoldsAndElseAsksOnceAFrame) {
    int askings = 0;
    EXPECT_FALSE(m_worker->StartTask(m_worker->CoWaitFor(&m_trace, &askings, 1)).IsRunning());
    EXPECT_THAT(m_trace, ElementsAre("worker"));

    askings = 0;
    const TaskHandle waiting = m_worker->StartTask(m_worker->CoWaitFor(&m_trace, &askings, 4));
    // Asked once within the starting call, then once a frame: 3 after two frames, and the fourth
    // asking ends the wait.
    EXPECT_EQ(askings, 1);
    RunFrames(2);
    EXPECT_EQ(askings, 3);
    EXPECT_TRUE(waiting.IsRunning());
    RunFrames();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(m_trace, ElementsAre("worker", "worker"));
}

TEST_F(TaskTest, StartedOnAnInactiveNodeItLivesOnlyIfItActivatesIt) {
    m_worker->GetNode()->SetActive(false);
    // The first step still runs, but the task ends at its first wait.
    EXPECT_FALSE(m_worker->StartTask(m_worker->CoNoteLater(&m_trace, 0)).IsRunning());
    m_worker->StartTask(m_worker->CoActivate(&m_trace));
    RunFrames(2);
    EXPECT_THAT(m_trace, ElementsAre("worker"));
}

TEST_F(TaskTest, FailureIsLoggedAndEndsTheWholeChain) {
    // Using an empty reference fails one frame into the awaited task. Neither "ran on" nor the
    // waiter's own note may follow.
    Task failing = m_worker->CoInterrupt(&m_trace, [] { Ref<Node>()->Destroy(); });
    m_worker->StartTask(m_worker->CoAwaitThenNote(&m_trace, std::move(failing)));
    RunFrames(3);
    EXPECT_TRUE(m_trace.empty());
    // The message names the component and the path of the node that the chain ran on.
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Worker on 'parent/worker'")));
}

TEST_F(TaskTest, DelayedCallReachesAnInactiveNodeUnlessCancelled) {
    m_worker->CallLater("Ring", 0.1f);
    // Drops the call due after 0.1 s. Only the one due after 0.2 s is left, so nothing has rung at
    // 0.15 s and exactly one ring comes later.
    m_worker->CancelCalls("Ring");
    m_worker->CallLater("Ring", 0.2f);
    m_parent->SetActive(false);
    RunSeconds(0.15);
    EXPECT_EQ(m_worker->m_rings, 0);
    RunSeconds(1);
    EXPECT_EQ(m_worker->m_rings, 1);
}

TEST_F(TaskTest, AHeldSceneWaitsOutTheHoldWhileWhatIsKeptAcrossScenesGoesOn) {
    Worker* kept = Node::Create("kept")->Add<Worker>();
    kept->GetNode()->KeepAcrossScenes();
    // A body falling under gravity, to show that physics stands still during the hold too.
    const Node* falling = Build("{Body2D: {}}");
    for (Worker* worker : {m_worker, kept}) {
        worker->StartTask(worker->CoNoteLater(&m_trace, 0.5f));
        worker->CallLater("Ring", 0.5f);
    }
    RunSeconds(0.25);
    TheWorld().HoldScenes(true);
    // The values to compare with are read after a frame under the hold; from there on nothing in
    // the scene may move.
    RunFrames();
    const float sceneTime = Clock::SceneTime();
    const Vec3 place = falling->WorldPosition();
    const int updates = m_worker->m_updates;
    RunSeconds(1);
    EXPECT_THAT(m_trace, ElementsAre("kept"));
    EXPECT_EQ(m_worker->m_rings, 0);
    EXPECT_EQ(kept->m_rings, 1);
    EXPECT_EQ(m_worker->m_updates, updates);
    // One second brings about 60 updates; 50 leaves some room.
    EXPECT_GT(kept->m_updates, updates + 50);
    EXPECT_EQ(Clock::SceneTime(), sceneTime);
    EXPECT_EQ(falling->WorldPosition(), place);

    // What was held goes on from where it stood: the wait and the call have a quarter of a second left.
    TheWorld().HoldScenes(false);
    // Shorter than the 0.25 s left, so nothing may happen yet; the 0.1 s after it passes the mark.
    RunSeconds(0.2);
    EXPECT_THAT(m_trace, ElementsAre("kept"));
    EXPECT_EQ(m_worker->m_rings, 0);
    RunSeconds(0.1);
    EXPECT_THAT(m_trace, ElementsAre("kept", "worker"));
    EXPECT_EQ(m_worker->m_rings, 1);
    EXPECT_LT(falling->WorldPosition().y, place.y);
}

}  // namespace
