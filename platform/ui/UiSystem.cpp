/*
 * Ties the interface to the window, the renderer and the input state. BeginFrame connects whatever
 * has become available, lays out the canvases and then turns mouse, touch and key state into
 * EventSystem calls; EndFrame lays out again after the frame's changes. Drawing comes through an
 * overlay pass registered with the renderer, which calls Draw. Typed text and editing keys arrive
 * separately, through a window event listener. The last system constructed is the current one.
 */
#include "platform/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRenderer.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace rs {

namespace {
UiSystem* g_current = nullptr;
}  // namespace

UiSystem::UiSystem() : renderer_(std::make_unique<UiRenderer>()) {
    g_current = this;
}

UiSystem::~UiSystem() {
    // The overlay pass holds a pointer to this object, so it is taken back, but only from the
    // renderer it was given to.
    if (Renderer* renderer = Renderer::Current(); renderer && renderer == connectedRenderer_) {
        renderer->RemoveOverlayPass(this);
    }
    if (windowConnected_) {
        if (Window* window = Window::Current()) {
            window->RemoveEventListener(this);
        }
        InputField::keyboardRequest = nullptr;
    }
    // A newer system may have taken over the pointer, in which case it is left alone.
    if (g_current == this) {
        g_current = nullptr;
    }
}

UiSystem* UiSystem::Current() {
    return g_current;
}

glm::vec2 UiSystem::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::LayoutAll() {
    const glm::vec2 size = screenSize();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        canvas->UpdateLayout(size);
    }
}

void UiSystem::ConnectWindow() {
    Window* window = Window::Current();
    // Called every frame, so a window that appears later is still picked up, and the listener is
    // added once.
    if (windowConnected_ || !window) {
        return;
    }
    windowConnected_ = true;
    window->AddEventListener(this, [](const SDL_Event& event) {
        EventSystem& events = EventSystem::Current();
        // Characters come from text events, which follow the keyboard layout; key events serve
        // only the keys that edit or finish the input.
        if (event.type == SDL_TEXTINPUT) {
            events.TextInput(event.text.text);
        } else if (event.type == SDL_KEYDOWN) {
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    events.Key(UiKey::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    events.Key(UiKey::Return);
                    break;
                case SDLK_ESCAPE:
                    events.Key(UiKey::Escape);
                    break;
                default:
                    break;
            }
        }
    });
    InputField::keyboardRequest = [](bool open) {
        if (open) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    };
    // Text input stays off until keyboardRequest is called with true.
    SDL_StopTextInput();
}

void UiSystem::ConnectRenderer() {
    Renderer* renderer = Renderer::Current();
    // A renderer other than the connected one gets the pass as well; a headless one is passed over
    // and checked again next frame.
    if (renderer == connectedRenderer_ || !renderer || renderer->headless()) {
        return;
    }
    connectedRenderer_ = renderer;
    renderer->AddOverlayPass(kOverlayOrder, this, [this](const RenderContext& context) { Draw(context); });
}

void UiSystem::ReadPointers() {
    const InputState& state = Input::state();
    EventSystem& events = EventSystem::Current();
    const glm::vec2 mouse = state.mousePosition();
    const bool mouseIsTouch = state.mouseSimulatesTouch();
    // While the mouse stands in for a finger, its moves are held back as long as the button was
    // down in the previous frame; mousePressed_ is refreshed further down.
    if (mouse != lastMouse_ && !(mouseIsTouch && mousePressed_)) {
        events.PointerMove(PointerEventData::kMouseId, mouse);
    }
    lastMouse_ = mouse;
    if (!mouseIsTouch) {
        if (state.mouseButtonDown(0)) {
            events.PointerDown(PointerEventData::kMouseId, mouse);
        }
        if (state.mouseButtonUp(0)) {
            events.PointerUp(PointerEventData::kMouseId, mouse);
        }
    }
    mousePressed_ = state.mouseButton(0);
    if (state.wheel() != glm::vec2(0.0f)) {
        events.Scroll(mouse, state.wheel());
    }
    for (const Touch& touch : state.touches()) {
        const bool known = fingersDown_.contains(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Any live phase of an unknown finger counts as a press, not just Began. A finger
                // still held when SceneUnloading clears the set is therefore pressed anew in the
                // next scene.
                if (!known) {
                    fingersDown_.insert(touch.fingerId);
                    events.PointerDown(touch.fingerId, touch.position);
                } else if (touch.phase == TouchPhase::Moved) {
                    events.PointerMove(touch.fingerId, touch.position);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // A tap shorter than a frame still presses before it lifts.
                if (!known) {
                    events.PointerDown(touch.fingerId, touch.position);
                }
                fingersDown_.erase(touch.fingerId);
                events.PointerUp(touch.fingerId, touch.position);
                break;
        }
    }
}

// Layout runs before the pointers are read, so their events meet rectangles that fit the current
// screen size.
void UiSystem::BeginFrame() {
    ConnectWindow();
    ConnectRenderer();
    LayoutAll();
    ReadPointers();
    EventSystem::Current().NavigationStep(Input::state());
}

void UiSystem::EndFrame() {
    LayoutAll();
}

// Both are cleared together, so no press from the old scene carries on into the new one.
void UiSystem::SceneUnloading() {
    EventSystem::Current().Reset();
    fingersDown_.clear();
}

void UiSystem::Draw(const RenderContext& context) {
    const glm::ivec2 framebuffer(context.width, context.height);
    const glm::vec2 size = screenSize();
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // The drawable may differ from the logical screen (high-density displays).
    const bool sameSize = glm::ivec2(size) == framebuffer;
    for (Canvas* canvas : canvases) {
        // Meshes must come out in framebuffer pixels: with a logical screen of 1280x720 and a
        // drawable of 2560x1440, the canvases are laid out at the larger size for drawing.
        canvas->UpdateLayout(sameSize ? size : glm::vec2(framebuffer));
    }
    DrawCanvasesAndCameras(canvases, context);
    // Puts the layout back to logical size, the one pointer positions are matched against.
    if (!sameSize) {
        LayoutAll();
    }
}

// Merges canvases and cameras by order, relying on both lists being ascending. Canvases of order 0
// and 10 with a camera of order 5 give canvas 0, the camera, then canvas 10.
void UiSystem::DrawCanvasesAndCameras(const std::vector<Canvas*>& canvases, const RenderContext& context) {
    const glm::ivec2 framebuffer(context.width, context.height);
    const std::vector<Camera*> cameras = Camera::camerasAmongCanvases();
    size_t next = 0;
    std::vector<Canvas*> run;
    const auto drawRun = [&] {
        if (!run.empty()) {
            context.CountDrawCalls(renderer_->Draw(run, framebuffer));
            run.clear();
        }
    };
    const auto drawCamera = [&] {
        // The canvases gathered so far lie behind this camera, so they must reach the framebuffer
        // first.
        drawRun();
        if (connectedRenderer_ != nullptr) {
            connectedRenderer_->DrawAmongCanvases(*cameras[next], context);
        }
        // Advances even without a renderer, or the loops calling this would not end.
        ++next;
    };
    for (Canvas* canvas : canvases) {
        // The comparison is strict, so a camera with the same order as a canvas is drawn after it,
        // on top.
        while (next < cameras.size() && cameras[next]->canvasOrder < canvas->sortingOrder) {
            drawCamera();
        }
        run.push_back(canvas);
    }
    drawRun();
    // These cameras have an order no lower than that of the last canvas, or there are no canvases
    // at all.
    while (next < cameras.size()) {
        drawCamera();
    }
}

}  // namespace rs
