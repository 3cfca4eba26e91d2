#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace rs::test {

// A headless engine with the input and animation systems, fed by a script.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        input.AddSource(&script);
        engine.AddSystem(&input);
        engine.AddSystem(&animation);
    }
    void TearDown() override { engine.world().DestroyAll(); }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }

    Engine engine;
    ScriptedInput script;
    InputSystem input;
    AnimationSystem animation;
};

// A real window on SDL's offscreen driver (Mesa's software renderer), drawing every frame.
class WindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        WindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.vsync = false;
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
        input.AddSource(&window);
        engine.AddSystem(&renderer);
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        engine.RemoveSystem(&renderer);
    }

    // Draws one frame and returns what it showed.
    const Image& Capture() {
        renderer.CaptureNextFrame();
        engine.Tick(1.0f / 60.0f);
        return renderer.capturedFrame();
    }

    Window window;
    Renderer renderer{&window};
};

}  // namespace rs::test
