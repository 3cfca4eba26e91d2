#pragma once

#include <memory>
#include <string>

#include "menu/MenuSceneFixture.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "support/TestPaths.h"

namespace menu_test {

// "Main Menu" drawn through the real window and renderer (offscreen driver, hidden window) at the
// size of the test's parameter, the pictures written next to the tests.
class MenuWindowTest : public MenuSceneTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        rs::WindowSettings settings;
        settings.width = GetParam().x;
        settings.height = GetParam().y;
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
        MenuSceneTest::TearDown();
        if (renderer) {
            engine.RemoveSystem(renderer.get());
        }
    }
    // The next frame's picture, also written to file in the build folder.
    rs::Image Capture(const std::string& name) {
        renderer->CaptureNextFrame();
        Frames(1);
        const rs::Image& picture = renderer->capturedFrame();
        std::string error;
        const std::string file =
            name + "_" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y) + ".png";
        EXPECT_TRUE(picture.SavePng(std::string(rs_test::BinaryDir()) + "/" + file, error)) << error;
        return picture;
    }
    static glm::vec2 Centre(const rs::Component& element) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    static glm::vec2 Size(const rs::Component& element) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        return corners[2] - corners[0];
    }
    bool Inside(const rs::Component& element) const {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= GetParam().x &&
               corners[2].y <= GetParam().y;
    }
    static glm::ivec4 PixelAt(const rs::Image& picture, const glm::vec2& point) {
        return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    rs::Window window;
    std::unique_ptr<rs::Renderer> renderer;
};

}  // namespace menu_test
