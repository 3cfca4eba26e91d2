/*
 * Stretches short frames to the length the allowed rate gives and reports how long each one really
 * took. EndFrame belongs once at the end of every frame, since each call starts timing the next.
 */
#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace rs {

FramePacer::FramePacer(int frameRateCap)
    : FramePacer(frameRateCap, Timing{[] { return Clock::now(); },
                                      [](Clock::time_point due) { std::this_thread::sleep_until(due); }}) {}

FramePacer::FramePacer(int frameRateCap, Timing timing)
    : frameRateCap_(frameRateCap), timing_(std::move(timing)), frameStart_(timing_.now()) {}

int FramePacer::PacedFrameRate(int targetFrameRate, int frameRateCap) {
    if (targetFrameRate <= 0) {
        return std::max(frameRateCap, 0);
    }
    return frameRateCap > 0 ? std::min(targetFrameRate, frameRateCap) : targetFrameRate;
}

float FramePacer::EndFrame(int targetFrameRate) {
    const int rate = PacedFrameRate(targetFrameRate, frameRateCap_);
    // A target of 60 under a cap of 120 gives a budget of about 16.7 ms; a rate of 0 skips the
    // wait.
    if (rate > 0) {
        const auto budget =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const auto due = frameStart_ + budget;
        if (timing_.now() < due) {
            timing_.sleepUntil(due);
        }
    }
    const auto now = timing_.now();
    const float elapsed = std::chrono::duration<float>(now - frameStart_).count();
    // The next frame counts from the actual wake-up, so a late frame is not made up by shorter
    // ones.
    frameStart_ = now;
    return elapsed;
}

}  // namespace rs
