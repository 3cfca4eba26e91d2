#pragma once

#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/runtime/World.h"
#include "platform/window/Window.h"
#include "ui/UiFixture.h"

namespace rs::test {

// A UI test drawing through the real renderer into a hidden 800 x 600 window on the offscreen
// driver; skipped where no GL context can be made.
class OffscreenRenderTest : public UiTest {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.width = 800;
        settings.height = 600;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        if (!window.Open(settings, error)) {
            GTEST_SKIP() << "no GL context here: " << error;
        }
        renderer = std::make_unique<Renderer>(&window);
        renderer->SetPresentEnabled(false);
        engine.AddSystem(renderer.get());
    }
    void TearDown() override {
        engine.world().DestroyAll();
        if (renderer) {
            engine.RemoveSystem(renderer.get());
        }
        UiTest::TearDown();
    }

    Window window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace rs::test
