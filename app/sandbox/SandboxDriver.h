#pragma once

#include <cstdint>
#include <random>

#include "platform/input/ScriptedInput.h"

// Plays the Sandbox like a restless player through scripted input: every second or so it picks a
// new WASD direction, sometimes boosts or brakes, holds "Fire1" now and then, and now and then
// picks an ability with a digit key and launches it with "Fire2". Seeded, so a run repeats itself.
class SandboxDriver {
public:
    SandboxDriver(rs::ScriptedInput& script, uint32_t seed);

    // Queues this frame's changes; call before each frame with the game time reached.
    void BeforeFrame(float time);

private:
    void ReleaseAll();
    void PickNextMove();
    void MaybeLaunchAbility();

    rs::ScriptedInput& script_;
    std::mt19937 random_;
    float nextChange_ = 0;
};
