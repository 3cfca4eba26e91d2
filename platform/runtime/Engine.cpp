/*
 * Drives the game one frame at a time: Tick advances the clock, then takes the world, routines and
 * systems through their phases and ends with any requested scene load. All of them work from the
 * one clock the engine owns. Construction installs the clock, world and scheduler for static
 * access, and destruction withdraws them. Systems are called through copies of the list, so a hook
 * may add or remove systems without breaking the loop.
 */
#include "platform/runtime/Engine.h"

#include <algorithm>

#include "platform/runtime/Application.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MainThreadQueue.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"

namespace rs {

namespace {
Engine* g_engine = nullptr;
constexpr int kMaxFixedStepsPerFrame = 20;
}  // namespace

Engine* Engine::Current() {
    return g_engine;
}

Engine::Engine() : world_(clock_), routines_(clock_) {
    g_engine = this;
    Time::Install(&clock_);
    World::Install(&world_);
    RoutineScheduler::Install(&routines_);
}

Engine::~Engine() {
    // Objects and routines are torn down while the static accessors still work, because their
    // cleanup may use them.
    world_.DestroyAll();
    routines_.StopAll();
    RoutineScheduler::Install(nullptr);
    World::Install(nullptr);
    Time::Install(nullptr);
    if (g_engine == this) {
        g_engine = nullptr;
    }
}

void Engine::AddSystem(EngineSystem* system) {
    // Adding a system again keeps its first position, so no hook runs twice.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
        systems_.push_back(system);
    }
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

void Engine::AdvanceClock(float realDelta) {
    // A negative duration counts as zero. Realtime takes the whole step, while game time takes the
    // capped one: with a cap of 0.1 and a time scale of 0.5, a 0.4 s frame adds 0.4 to realtime,
    // 0.1 to unscaledTime and 0.05 to time.
    const float step = std::max(0.0f, realDelta);
    ++clock_.frameCount;
    clock_.realtime += step;
    clock_.unscaledDeltaTime = std::min(step, clock_.maximumDeltaTime);
    clock_.unscaledTime += clock_.unscaledDeltaTime;
    clock_.deltaTime = clock_.unscaledDeltaTime * clock_.timeScale;
    clock_.time += clock_.deltaTime;
}

void Engine::RunFixedSteps() {
    // The share of deltaTime already in the accumulator. With 0.06 counted and steps of 0.02, 0.04
    // is left after the first step; if that step sets deltaTime to 0, the correction gives -0.02,
    // clamped to 0, and no more steps run.
    float counted = clock_.deltaTime;
    fixedAccumulator_ += counted;
    int steps = 0;
    // A small tolerance so 0.02 s frames do not drift into skipping a step.
    while (fixedAccumulator_ + 1e-7 >= clock_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        ++steps;
        clock_.inFixedStep = true;
        world_.RunFixedUpdates();
        for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) {
            system->FixedStep(clock_.fixedDeltaTime);
        }
        clock_.inFixedStep = false;
        // A time scale changed inside a step also holds for the steps still due this frame.
        fixedAccumulator_ = std::max(0.0, fixedAccumulator_ + clock_.deltaTime - counted);
        counted = clock_.deltaTime;
    }
    // Time still owed at the limit is dropped, so one slow frame does not burden the next ones.
    if (steps == kMaxFixedStepsPerFrame) {
        fixedAccumulator_ = 0;
    }
}

void Engine::Tick(float realDelta) {
    AdvanceClock(realDelta);
    const std::vector<EngineSystem*> systems = systems_;
    for (EngineSystem* system : systems) {
        system->BeginFrame();
    }
    MainThreadQueue::RunPosted();
    RunFixedSteps();
    world_.RunStarts();
    world_.RunUpdates();
    routines_.RunDue();
    for (EngineSystem* system : systems) {
        system->AfterUpdate(clock_.deltaTime);
    }
    world_.RunLateUpdates();
    for (EngineSystem* system : systems) {
        system->EndFrame();
    }
    world_.FlushDestroyed();
    if (!pendingScene_.empty()) {
        // Cleared before loading, so a scene requested during the load is kept for the end of the
        // next frame.
        const std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(next);
    }
}

bool Engine::LoadSceneNow(const std::string& nameOrPath) {
    const std::string name = SceneManager::Resolve(nameOrPath);
    const auto& registry = SceneManager::Registry();
    const auto found = registry.find(name);
    // An unknown name returns before anything is unloaded, leaving the current scene running.
    if (found == registry.end()) {
        DevLog().error("scene '{}' is not registered", nameOrPath);
        return false;
    }
    for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) {
        system->SceneUnloading();
    }
    world_.DestroyAllExceptPersistent();
    RestartSceneClocks();
    // Seeded before the scene is built, so draws made while building it repeat too.
    if (sceneSeed_) {
        Random::Seed(*sceneSeed_);
    }
    activeScene_ = name;
    world_.BeginDeferredActivation();
    found->second();
    world_.EndDeferredActivation();
    for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) {
        system->SceneLoaded(name);
    }
    return true;
}

void Engine::RestartSceneClocks() {
    // Needs the old times, so it must come before they are zeroed.
    routines_.ShiftWaits(clock_.time, clock_.unscaledTime);
    clock_.time = 0;
    clock_.fixedTime = 0;
    clock_.unscaledTime = 0;
    clock_.deltaTime = 0;
    clock_.unscaledDeltaTime = 0;
    clock_.timeScale = 1;
    fixedAccumulator_ = 0;
}

void Engine::SetFocus(bool focused) {
    if (focused_ == focused) {
        return;
    }
    // Stored before the broadcast, so listeners that ask focused() get the new state.
    focused_ = focused;
    world_.BroadcastFocus(focused);
    Application::focusChanged.Raise(focused);
}

void Engine::NotifyQuit() {
    world_.BroadcastQuit();
}

}  // namespace rs
