#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "support/TestPaths.h"

namespace rs_test {

// The base fixture's scene drawn through the real window and renderer (offscreen driver, hidden
// window), the pictures written next to the tests. Base gives the engine and Frames.
template <class Base>
class OffscreenWindow : public Base {
protected:
    // Opens the hidden window at that size (closing one opened before) and draws through it;
    // skips the test where no GL context can be had.
    void OpenWindow(int width, int height) {
        CloseWindow();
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
        this->engine.AddSystem(renderer.get());
    }
    void TearDown() override {
        this->engine.world().DestroyAll();
        CloseWindow();
        Base::TearDown();
    }
    // The next frame's picture, also written to the build folder as <name>_<width>x<height>.png
    // (a name already ending in .png is the file's whole name).
    rs::Image Capture(const std::string& name) {
        renderer->CaptureNextFrame();
        this->Frames(1);
        const rs::Image& picture = renderer->capturedFrame();
        std::string error;
        EXPECT_TRUE(picture.SavePng(std::string(rs_test::BinaryDir()) + "/" + FileName(name, picture), error))
            << error;
        return picture;
    }
    static glm::ivec4 PixelAt(const rs::Image& picture, const glm::vec2& point) {
        return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static glm::vec2 Size(const rs::Component& element) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        return corners[2] - corners[0];
    }
    // Whether the element's rectangle lies wholly inside the window.
    bool Inside(const rs::Component& element) const {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= window.size().x &&
               corners[2].y <= window.size().y;
    }
    bool Inside(const glm::vec2& point) const {
        return point.x >= 0 && point.y >= 0 && point.x < window.size().x && point.y < window.size().y;
    }

    rs::Window window;
    std::unique_ptr<rs::Renderer> renderer;

private:
    void CloseWindow() {
        if (renderer) {
            this->engine.RemoveSystem(renderer.get());
            renderer.reset();
            window.Close();
        }
    }
    static std::string FileName(const std::string& name, const rs::Image& picture) {
        const std::string png = ".png";
        if (name.size() > png.size() && name.compare(name.size() - png.size(), png.size(), png) == 0) {
            return name;
        }
        return name + "_" + std::to_string(picture.width) + "x" + std::to_string(picture.height) + png;
    }
};

// The same at the window size of the test's parameter, opened once the base fixture is set up.
template <class Base>
class SizedOffscreenWindow : public OffscreenWindow<Base>, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        this->OpenWindow(this->GetParam().x, this->GetParam().y);
    }
};

// Names a sized test's cases by their window size, e.g. 1280x720.
inline std::string WindowSizeName(const testing::TestParamInfo<glm::ivec2>& info) {
    return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
}

}  // namespace rs_test
