/*
 * Checks how the frame pacer picks a frame rate and how long it sleeps to keep it. A fake clock
 * stands in for the real one: a test moves it forward as the frame's work, calls EndFrame, and
 * reads the recorded sleeps and the returned frame length.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>
#include "platform/window/FramePacer.h"

namespace rs::test {
namespace {

using namespace std::chrono_literals;

// A clock that only moves when a frame "works" or the pacer sleeps, so nothing here is timed.
struct FakeClock {
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::duration> sleeps;

    // Both functions hold a pointer to this clock, so it must outlive the pacer and stay where it
    // is.
    FramePacer::Timing Timing() {
        FramePacer::Timing timing;
        timing.now = [this] { return now; };
        timing.sleepUntil = [this](FramePacer::Clock::time_point due) {
            sleeps.push_back(due - now);
            // Sleeping moves the clock exactly to the due time, so the pacer never sees a late
            // wake-up.
            now = due;
        };
        return timing;
    }
};

TEST(FramePacerTest, TheLowerOfTargetAndCapHoldsTheFrames) {
    struct Case {
        int target;
        int cap;
        int paced;
    };
    // A target of 0 or below and a cap of 0 each mean no limit; a result of 0 means unpaced.
    for (const Case& c : {Case{-1, 120, 120}, Case{0, 120, 120}, Case{300, 120, 120}, Case{60, 120, 60},
                          Case{300, 0, 300}, Case{-1, 0, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " cap " << c.cap);
        EXPECT_EQ(FramePacer::PacedFrameRate(c.target, c.cap), c.paced);
    }
}

TEST(FramePacerTest, AnUnsyncedWindowsQuickFramesAreStretchedToTheCap) {
    FakeClock clock;
    FramePacer pacer(FramePacer::kUnsyncedFrameRateCap, clock.Timing());
    const auto budget = std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double>(1.0 / FramePacer::kUnsyncedFrameRateCap));
    for (const int target : {-1, 300}) {
        SCOPED_TRACE(target);
        clock.sleeps.clear();
        clock.now += 1ms;  // the frame's own work
        const float seconds = pacer.EndFrame(target);
        ASSERT_EQ(clock.sleeps.size(), 1u);
        // At 120 frames a second the budget is about 8.33 ms; 1 ms of work leaves 7.33 ms to
        // sleep.
        EXPECT_EQ(clock.sleeps[0], budget - 1ms);
        EXPECT_NEAR(seconds, 1.0 / 120, 1e-6);
    }
    clock.sleeps.clear();
    clock.now += 20ms;  // a slow frame is not held back further
    EXPECT_NEAR(pacer.EndFrame(-1), 0.020, 1e-6);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(FramePacerTest, WithoutACapOrTargetFramesRunUnpaced) {
    FakeClock clock;
    FramePacer pacer(0, clock.Timing());
    clock.now += 1ms;
    EXPECT_NEAR(pacer.EndFrame(-1), 0.001, 1e-6);
    EXPECT_TRUE(clock.sleeps.empty());
}

}  // namespace
}  // namespace rs::test
