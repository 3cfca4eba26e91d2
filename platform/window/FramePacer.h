#pragma once

#include <chrono>

namespace rs {

// Measures real frame times and, when a target frame rate is set (above 0), sleeps so frames do
// not come faster than it.
class FramePacer {
public:
    FramePacer();
    // Waits out the rest of the current frame's budget and returns the real seconds since the
    // previous call.
    float EndFrame(int targetFrameRate);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
};

}  // namespace rs
