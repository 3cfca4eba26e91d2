#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core_services/LogCapture.h"
#include "core_services/StoreFixture.h"
#include "platform/data/Assets.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace run_test {

// A save directory and an engine of their own per test, a seeded random source, a settable
// wall clock, and two scenes whose contents each test builds: "Main Menu" and "Run Under Test".
class RunTest : public core_test::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        rs::Random::Install(&random);
        random.Seed(17);
        rs::DateTime::SetClock([this] { return now; });
        rs::SceneManager::Register("Main Menu", [this] {
            if (buildMenu) {
                buildMenu();
            }
        });
        rs::SceneManager::Register("Run Under Test", [this] {
            if (buildRun) {
                buildRun();
            }
        });
    }
    void TearDown() override {
        engine.world().DestroyAll();
        rs::Time::SetTimeScale(1);
        rs::DateTime::ResetClock();
        rs::Random::Install(nullptr);
        SaveDirTest::TearDown();
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }
    // Advances game time by about the given seconds in 0.05 s frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    rs::Engine engine;
    rs::MersenneSource random;
    rs::DateTime now{2026, 3, 1, 12, 0, 0};
    std::function<void()> buildMenu;
    std::function<void()> buildRun;
    core_test::LogCapture log;
};

}  // namespace run_test
