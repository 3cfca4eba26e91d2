#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace core_test {

// A fresh engine per test; frames step at 1/60 s unless a test says otherwise.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.world().DestroyAll();
        rs::Time::SetTimeScale(1);
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    rs::Engine engine;
};

}  // namespace core_test
