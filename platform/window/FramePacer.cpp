#include "platform/window/FramePacer.h"

#include <thread>

namespace rs {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

float FramePacer::EndFrame(int targetFrameRate) {
    if (targetFrameRate > 0) {
        const auto budget =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        const auto due = frameStart_ + budget;
        if (Clock::now() < due) {
            std::this_thread::sleep_until(due);
        }
    }
    const auto now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - frameStart_).count();
    frameStart_ = now;
    return elapsed;
}

}  // namespace rs
