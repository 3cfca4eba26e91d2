#pragma once

#include <cstdint>

#include "app/sandbox/SandboxDriver.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/tween/TweenSystem.h"

class SandboxEnemies;
class SandboxNumbers;
class SandboxOrbs;

// The Sandbox headless with the facilities it needs, played by the scripted driver: for the tests
// and the benchmark.
class SandboxHarness {
public:
    explicit SandboxHarness(uint32_t seed);
    ~SandboxHarness();
    SandboxHarness(const SandboxHarness&) = delete;
    SandboxHarness& operator=(const SandboxHarness&) = delete;

    // One frame of dt seconds, the driver's input queued first.
    void Frame(float dt);

    rs::Engine& engine() { return engine_; }
    SandboxEnemies* Enemies();
    SandboxNumbers* Numbers();
    SandboxOrbs* Orbs();

private:
    // The facilities outlive the engine's objects.
    rs::InputSystem input_;
    rs::ScriptedInput script_;
    rs::NavigationSystem navigation_;
    rs::TweenSystem tweens_;
    rs::Engine engine_;
    rs::PhysicsWorld physics_{engine_};
    SandboxDriver driver_;
};
