#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MainGameFixture.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "support/TestPaths.h"

namespace progression_test {

// "Main Game" drawn through the real window and renderer (offscreen driver, hidden window), the
// pictures written next to the tests.
class MainGameWindowTest : public MainGameRunTest {
protected:
    // Skips the test where no GL context can be had.
    void OpenWindow(int width, int height) {
        rs::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        if (!window.Open(settings, error)) {
            GTEST_SKIP() << "no GL context here: " << error;
        }
        renderer = std::make_unique<rs::Renderer>(&window);
        renderer->SetPresentEnabled(false);
        engine.AddSystem(renderer.get());
    }
    void TearDown() override {
        MainGameRunTest::TearDown();
        if (renderer) {
            engine.RemoveSystem(renderer.get());
        }
    }
    // The next frame's picture, also written to file in the build folder.
    rs::Image Capture(const std::string& file) {
        renderer->CaptureNextFrame();
        Frames(1);
        const rs::Image& picture = renderer->capturedFrame();
        std::string error;
        EXPECT_TRUE(picture.SavePng(std::string(rs_test::BinaryDir()) + "/" + file, error)) << error;
        return picture;
    }

    rs::Window window;
    std::unique_ptr<rs::Renderer> renderer;
};

}  // namespace progression_test
