#pragma once

#include <cstdint>
#include <memory>

#include "app/sandbox/SandboxDriver.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace Corvex {
class UITextOverlay;
}
class SandboxEnemies;
class SandboxOrbs;

// The Sandbox headless with the facilities it needs and a silent sound device, played by the
// scripted driver unless a test plays it itself: for the tests and the benchmark.
class SandboxHarness {
public:
    explicit SandboxHarness(uint32_t seed, bool driven = true);
    ~SandboxHarness();
    SandboxHarness(const SandboxHarness&) = delete;
    SandboxHarness& operator=(const SandboxHarness&) = delete;

    // One frame of dt seconds, the driver's input queued first.
    void Frame(float dt);

    rs::Engine& engine() { return engine_; }
    rs::ScriptedInput& script() { return script_; }
    rs::AudioSystem& audio() { return *audio_; }
    SandboxEnemies* Enemies();
    Corvex::UITextOverlay* Numbers();
    SandboxOrbs* Orbs();

private:
    // The facilities outlive the engine's objects.
    rs::InputSystem input_;
    rs::ScriptedInput script_;
    std::unique_ptr<rs::AudioSystem> audio_;
    rs::NavigationSystem navigation_;
    rs::TweenSystem tweens_;
    rs::Engine engine_;
    rs::PhysicsWorld physics_{engine_};
    SandboxDriver driver_;
    bool driven_;
};
