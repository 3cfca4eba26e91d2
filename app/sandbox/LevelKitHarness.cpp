/*
 * Wires the input, audio, navigation, tween and interface systems into an engine, loads the level
 * and plays it. Each Frame lets the driver act before the engine ticks, and PlayToEnd repeats that
 * until the ending component has counted an event.
 */
#include "app/sandbox/LevelKitHarness.h"

#include "app/sandbox/LevelKitEnding.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"

LevelKitHarness::LevelKitHarness(uint32_t seed) : audio_(rs::AudioSystem::CreateHeadless()) {
    // Seeded before the scene loads, so random draws made while loading follow the seed too.
    rs::Random::Seed(seed);
    input_.AddSource(&script_);
    engine_.AddSystem(&input_);
    engine_.AddSystem(audio_.get());
    engine_.AddSystem(&navigation_);
    engine_.AddSystem(&tweens_);
    engine_.AddSystem(&ui_);
    engine_.LoadSceneNow("LevelKit");
}

LevelKitHarness::~LevelKitHarness() {
    // Objects go first, while the systems are still attached.
    engine_.world().DestroyAll();
    engine_.RemoveSystem(&ui_);
    engine_.RemoveSystem(audio_.get());
    input_.RemoveSource(&script_);
}

void LevelKitHarness::Frame(float dt) {
    driver_.BeforeFrame(engine_.world());
    engine_.Tick(dt);
}

LevelKitEnding* LevelKitHarness::Ending() {
    if (!ending_) {
        ending_ = engine_.world().FindObjectOfType<LevelKitEnding>();
    }
    return ending_.get();
}

int LevelKitHarness::PlayToEnd(float dt, int frameBudget) {
    int frames = 0;
    while (frames < frameBudget) {
        Frame(dt);
        ++frames;
        const LevelKitEnding* ending = Ending();
        if (ending && ending->endings > 0) {
            break;
        }
    }
    // Includes the frame that ended the level. A result equal to the budget does not tell whether
    // it ended.
    return frames;
}
