#pragma once

#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/EngineSystem.h"

namespace rs {

class Renderer;
class UiRenderer;
class Canvas;
struct RenderContext;

// Runs the interface inside the frame: at the start it lays out the canvases and feeds this
// frame's mouse, touches, wheel, typed text and navigation keys to the EventSystem; at the end it lays them
// out again, and the renderer's overlay pass draws them after the 3D picture. Headless (no input system,
// window or renderer) only the layout runs; tests feed pointers through the EventSystem.
class UiSystem : public EngineSystem {
public:
    static constexpr int kOverlayOrder = 100;

    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    void BeginFrame() override;
    void EndFrame() override;
    void SceneUnloading() override;

    // Sizes and places every active canvas for the current screen size.
    static void LayoutAll();
    static glm::vec2 screenSize();
    // Draws every active canvas over the current framebuffer (GL context current).
    void Draw(const RenderContext& context);

private:
    // The canvases in runs, each camera among canvases drawn between the runs its order falls in.
    void DrawCanvasesAndCameras(const std::vector<Canvas*>& canvases, const RenderContext& context);
    void ConnectWindow();
    void ConnectRenderer();
    void ReadPointers();

    std::unique_ptr<UiRenderer> renderer_;
    bool windowConnected_ = false;
    Renderer* connectedRenderer_ = nullptr;
    glm::vec2 lastMouse_{-1.0f};
    bool mousePressed_ = false;
    std::set<int> fingersDown_;
};

}  // namespace rs
