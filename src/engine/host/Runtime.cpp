#include "engine/host/Runtime.h"

#include <malloc.h>

#include <utility>

#include "engine/animation/Animated.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Core.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

constexpr int kLargestHeapBlock = 256 * 1024;

void RunPhysicsSteps(World& a_world) {
    while (Clock::NextStep()) {
        a_world.RunStepHooks();
        // The bodies belong to the scenes.
        if (!a_world.IsHoldingScenes()) StepPhysics(Clock::kStepSeconds);
        a_world.Tasks().Run(TaskRunner::Phase::Step);
    }
}

}  // namespace

Runtime::Runtime(const Options& a_options) {
    // A fixed bound keeps large blocks, such as the pixels of textures, in mappings of their own, which go back to
    // the system when freed. By default the bound rises after each such free, and the heap keeps what it frees.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    OpenServices({a_options.m_profileFolder, a_options.m_opensDesktop});
    for (const std::string& folder : a_options.m_assetFolders) Assets().AddFolder(folder);
    Random::Seed(a_options.m_seed);
}

Runtime::~Runtime() {
    TheWorld().DestroyEverything();
    ResetRunState();
}

void Runtime::LoadFirstScene() {
    TheWorld().LoadScene(Assets().Settings().Require("firstScene").AsString());
}

void Runtime::RunFrame(double a_seconds, const std::function<void()>& a_draw) {
    World& world = TheWorld();
    Clock::BeginFrame(a_seconds);
    Input::BeginFrame();

    const bool hasLoaded = world.LoadRequestedScenes();
    world.RunStartHooks();
    // Under the black of a change, building a scene, its first steps and updates, and its first drawing each have a
    // frame of their own: each of them can cost as much as a whole frame, the first step most where the new bodies
    // start inside what they stand on. The window goes on showing the black, and no frame of them stalls.
    const bool isFirstUpdate = std::exchange(m_isFirstUpdateDue, false) && DrawPreparation::IsLimited();
    if (hasLoaded && DrawPreparation::IsLimited()) {
        m_isFirstUpdateDue = true;
        if (a_draw) DrawPreparation::PassOverThisFrame();
        return EndFrame();
    }
    RunPhysicsSteps(world);
    world.RunUpdates();
    world.Tasks().Run(TaskRunner::Phase::Frame);
    // What a task has just made must not be animated or drawn before its start hook.
    world.RunStartHooks();
    Animated::AdvanceAll();
    world.RunLateUpdates();
    world.RunStartHooks();

    if (a_draw && isFirstUpdate) {
        DrawPreparation::PassOverThisFrame();
    } else if (a_draw) {
        a_draw();
    }
    EndFrame();
}

void Runtime::EndFrame() {
    World& world = TheWorld();
    world.Tasks().Run(TaskRunner::Phase::EndOfFrame);
    world.RunDestruction();
    Mixer::Instance().Update();
}

void Runtime::SetPaused(bool a_isPaused) {
    Mixer::Instance().SetPaused(a_isPaused);
    TheWorld().NotifyPause(a_isPaused);
}

void Runtime::Quit() {
    TheWorld().NotifyQuit();
}

void Runtime::ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace engine
