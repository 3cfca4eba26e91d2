/*
 * Assembles a complete sandbox without a window and steps it frame by frame. Scripted input is a
 * source of the input system, which the engine runs beside audio, navigation and tweens. A driven
 * frame lets the driver queue its input before the engine ticks, so that tick can read it. The
 * finders search the world at the time of the call.
 */
#include "app/sandbox/SandboxHarness.h"

#include "app/sandbox/SandboxEnemies.h"
#include "app/sandbox/SandboxOrbs.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "progression/ui/UITextOverlay.h"

SandboxHarness::SandboxHarness(uint32_t seed, bool driven)
    : audio_(rs::AudioSystem::CreateHeadless()), driver_(script_, seed), driven_(driven) {
    // Seeding comes before the scene loads, so random draws made while building it repeat for the
    // same seed.
    rs::Random::Seed(seed);
    input_.AddSource(&script_);
    engine_.AddSystem(&input_);
    engine_.AddSystem(audio_.get());
    engine_.AddSystem(&navigation_);
    engine_.AddSystem(&tweens_);
    engine_.LoadSceneNow("Sandbox");
}

SandboxHarness::~SandboxHarness() {
    // Objects go first, while the systems they may still call on are registered and alive.
    engine_.world().DestroyAll();
    engine_.RemoveSystem(audio_.get());
    input_.RemoveSource(&script_);
}

void SandboxHarness::Frame(float dt) {
    if (driven_) {
        driver_.BeforeFrame(rs::Time::time());
    }
    engine_.Tick(dt);
}

SandboxEnemies* SandboxHarness::Enemies() {
    return engine_.world().FindObjectOfType<SandboxEnemies>();
}

Corvex::UITextOverlay* SandboxHarness::Numbers() {
    return engine_.world().FindObjectOfType<Corvex::UITextOverlay>();
}

SandboxOrbs* SandboxHarness::Orbs() {
    return engine_.world().FindObjectOfType<SandboxOrbs>();
}
