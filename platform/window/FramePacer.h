#pragma once

#include <chrono>
#include <functional>

namespace rs {

// Measures real frame times and sleeps so frames do not come faster than the target frame rate
// (when set, above 0) or the pacer's cap (when set, above 0), whichever is lower.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Without vertical sync nothing else holds a window's frames back, so they are capped here.
    static constexpr int kUnsyncedFrameRateCap = 120;

    // Where the pacer reads the time and how it waits.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    // Paced on the steady clock with real sleeps.
    explicit FramePacer(int frameRateCap = 0);
    FramePacer(int frameRateCap, Timing timing);
    // The frame rate frames are held to: the lower of the target and the cap, counting only those
    // above 0; 0 when neither holds them.
    static int PacedFrameRate(int targetFrameRate, int frameRateCap);
    // Waits out the rest of the current frame's budget and returns the real seconds since the
    // previous call.
    float EndFrame(int targetFrameRate);

private:
    int frameRateCap_;
    Timing timing_;
    Clock::time_point frameStart_;
};

}  // namespace rs
