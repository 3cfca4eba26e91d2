#pragma once

#include <cstdint>
#include <memory>

#include "app/sandbox/LevelKitDriver.h"
#include "app/sandbox/LevelKitEnding.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

// The LevelKit level headless with the facilities it needs (the interface's key and pad
// navigation among them, as in the game) and a silent sound device, played by its scripted driver:
// for the tests and the benchmark.
class LevelKitHarness {
public:
    explicit LevelKitHarness(uint32_t seed);
    ~LevelKitHarness();
    LevelKitHarness(const LevelKitHarness&) = delete;
    LevelKitHarness& operator=(const LevelKitHarness&) = delete;

    // One frame of dt seconds, the driver's moves made first.
    void Frame(float dt);
    // Frames until the game-over panel's event, or until the frame budget is spent; the frames run.
    int PlayToEnd(float dt, int frameBudget);

    rs::Engine& engine() { return engine_; }
    rs::ScriptedInput& script() { return script_; }
    LevelKitEnding* Ending();
    const LevelKitDriver& driver() const { return driver_; }

private:
    rs::InputSystem input_;
    rs::ScriptedInput script_;
    std::unique_ptr<rs::AudioSystem> audio_;
    rs::NavigationSystem navigation_;
    rs::TweenSystem tweens_;
    rs::UiSystem ui_;
    rs::Engine engine_;
    rs::PhysicsWorld physics_{engine_};
    LevelKitDriver driver_;
    rs::Ref<LevelKitEnding> ending_;
};
