#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace rs {

// One running game: clocks, objects, routines, scenes and facilities. The frame order is fixed:
//   1. input (systems' BeginFrame), then the work other threads posted to MainThreadQueue
//   2. the fixed steps due: components' FixedUpdate, then systems' FixedStep (physics, triggers)
//   3. pending Start steps
//   4. Update (objects in creation order, components in the order added)
//   5. routines due, in the order they were started
//   6. systems' AfterUpdate (navigation agents, animation timelines, tweens)
//   7. LateUpdate
//   8. systems' EndFrame (drawing)
//   9. destruction requested during the frame
//  10. a requested scene load
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    World& world() { return world_; }
    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    // Systems are not owned; they must outlive their registration.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Runs one frame whose real duration was realDelta seconds.
    void Tick(float realDelta);

    // Loads a scene at once (start-up); inside a frame use SceneManager::LoadScene. Every load starts
    // the scene from a fresh process's clocks: game and unscaled time at 0, no fixed step owed, the
    // time scale at 1 (frames and real time since start-up run on).
    bool LoadSceneNow(const std::string& nameOrPath);
    // With a seed, every scene load starts the random draws from it, so a reload plays as the
    // first load did; without one the draws run on from load to load.
    void SetSceneSeed(std::optional<uint64_t> seed) { sceneSeed_ = seed; }
    void RequestSceneLoad(const std::string& name) { pendingScene_ = name; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    const std::string& activeSceneName() const { return activeScene_; }

    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void NotifyQuit();

private:
    void AdvanceClock(float realDelta);
    void RunFixedSteps();
    void RestartSceneClocks();

    Clock clock_;
    World world_;
    RoutineScheduler routines_;
    std::vector<EngineSystem*> systems_;
    std::string activeScene_;
    std::string pendingScene_;
    double fixedAccumulator_ = 0;
    std::optional<uint64_t> sceneSeed_;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace rs
