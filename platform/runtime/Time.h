#pragma once

#include <cstdint>

namespace rs {

// The engine's clocks for the current frame.
struct Clock {
    double time = 0;          // scaled game time
    double unscaledTime = 0;  // frame time ignoring the time scale
    double realtime = 0;      // since start-up, advanced by every frame's real step
    double fixedTime = 0;     // game time of the last fixed step
    float deltaTime = 0;      // scaled step of this frame (fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;
    float timeScale = 1;  // 0 is the pause
    float fixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
    float maximumDeltaTime = kDefaultMaximumDeltaTime;  // a longer real step is cut to this
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

// Read access to the current engine's clocks, and the time scale.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static uint64_t frameCount();
    static float timeScale();
    // Holds at once: the steps still to run in this frame take the new scale's step.
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();

    static double timeAsDouble();
    static double unscaledTimeAsDouble();

    // The engine installs its clock here; a default clock answers when no engine runs.
    static void Install(Clock* clock);
    static Clock& clock();
};

}  // namespace rs
