#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Component.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace rs::test {

// A fresh engine per test; frames step at 1/60 s unless a test says otherwise.
class RuntimeTest : public ::testing::Test {
protected:
    // Objects go before the test's own members, which their steps may still write to.
    void TearDown() override { engine.world().DestroyAll(); }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }

    Engine engine;
};

// Records every step it receives into a shared log as "name:Step".
class StepRecorder : public Component {
    RS_COMPONENT(StepRecorder, Component)
public:
    std::string label = "r";
    std::vector<std::string>* log = nullptr;
    RS_FIELDS(RS_F(label))

protected:
    void Note(const char* step) {
        if (log) {
            log->push_back(label + ":" + step);
        }
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace rs::test
