// Interface benchmarks: the frame cost of a full in-run interface while a finger drags the stick.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DynamicJoystick.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"

namespace {

// Times one engine frame over a canvas of icon panels while a scripted finger drags a joystick.
// The scene's constructor hooks the input and interface systems into the engine, builds the object
// tree and puts the finger down. Each timed iteration then moves that finger and ticks once, so
// input reaches the stick through the engine's own frame.
constexpr int kPanels = 10;
constexpr int kImagesPerPanel = 99;  // with the stick's area: 1 000 images
constexpr int kFinger = 3;

rs::RectTransform* MakeRect(const std::string& name, rs::Transform* parent, const glm::vec2& anchor,
                            const glm::vec2& position, const glm::vec2& size) {
    rs::GameObject* object = rs::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<rs::RectTransform>();
    rect->Place(anchor, position, size);
    return rect;
}

// A scaled canvas with ten panels of icons along the top and a stick over the left half.
struct InterfaceScene {
    InterfaceScene() {
        rs::Screen::SetSize(1280, 720);
        rs::EventSystem::Current().Reset();
        input.AddSource(&script);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        rs::GameObject* canvasObject = rs::GameObject::Create("Canvas");
        canvasObject->AddComponent<rs::Canvas>();
        auto* scaler = canvasObject->AddComponent<rs::CanvasScaler>();
        scaler->uiScaleMode = rs::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // At 1280 by 720 both axes give the same ratio to this reference, 2/3, so width and height
        // agree on the scale.
        scaler->referenceResolution = {1920, 1080};
        for (int p = 0; p < kPanels; ++p) {
            rs::RectTransform* panel = MakeRect("panel", canvasObject->transform(), {0, 1},
                                                {100.0f + 180.0f * static_cast<float>(p), -100}, {170, 180});
            for (int i = 0; i < kImagesPerPanel; ++i) {
                // Nine columns by eleven rows, centred on the panel: icon 0 sits at (-72, -80) and
                // icon 98 at (72, 80).
                const glm::vec2 cell(static_cast<float>(i % 9) * 18 - 72,
                                     static_cast<float>(i / 9) * 16 - 80);
                MakeRect("icon", panel->transform(), {0.5f, 0.5f}, cell, {16, 14})
                    ->gameObject()
                    ->AddComponent<rs::UiImage>();
            }
        }
        rs::RectTransform* area =
            MakeRect("stick area", canvasObject->transform(), {0.25f, 0.5f}, {0, 0}, {960, 1080});
        area->gameObject()->AddComponent<rs::UiImage>()->color.a = 0;
        rs::RectTransform* background =
            MakeRect("background", area->transform(), {0.5f, 0.5f}, {0, -200}, {300, 300});
        rs::RectTransform* handle =
            MakeRect("handle", background->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
        stick = area->gameObject()->AddComponent<rs::DynamicJoystick>();
        stick->background = background;
        stick->handle = handle;
        engine.Tick(1.0f / 60.0f);
        // The touch begins after one frame has run over the finished tree; the next tick processes
        // it, so the timed loop starts with the finger already down.
        script.BeginTouch(kFinger, {300, 250});
        engine.Tick(1.0f / 60.0f);
    }
    ~InterfaceScene() {
        // The event system is reached through a static call and outlives this scene, so it is
        // reset at both ends. The script is detached here because members are destroyed in reverse
        // order, which ends it before the input system holding its pointer.
        rs::EventSystem::Current().Reset();
        input.RemoveSource(&script);
    }

    rs::Engine engine;
    rs::InputSystem input;
    rs::ScriptedInput script;
    rs::UiSystem ui;
    rs::DynamicJoystick* stick = nullptr;
};

void BM_UiFrame1000(benchmark::State& state) {
    InterfaceScene scene;
    int frame = 0;
    for (auto _ : state) {
        // The swing runs from 0 to 78 in steps of 2 and then jumps back, so the finger has moved
        // in every frame after the first.
        const float swing = static_cast<float>(frame++ % 40) * 2;
        scene.script.MoveTouch(kFinger, {300 + swing, 250 + swing / 2});
        scene.engine.Tick(1.0f / 60.0f);
    }
    // Checked once after the loop: if the stick was not held, the frames did not measure a drag,
    // and the run is reported as an error.
    if (!scene.stick->held()) {
        state.SkipWithError("the finger does not drag the stick");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiFrame1000)->Unit(benchmark::kMicrosecond);

}  // namespace
