/*
 * Gives interface tests an engine of their own and short helpers to build canvases and elements,
 * click on them and run frames. The helpers act on the scene at once, so a test builds its tree
 * first and then reads positions, clicks or ticks. The event system is reached through a shared
 * Current(), so it is reset before and after each test to keep pointer state from leaking into the
 * next one.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"

namespace rs::test {

// A fresh engine with the tween and interface systems on an 800x600 screen.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Screen::SetSize(800, 600);
        EventSystem::Current().Reset();
        engine.AddSystem(&tweens);
        engine.AddSystem(&ui);
    }
    void TearDown() override { EventSystem::Current().Reset(); }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        // Sixty frames at the default step make about one second; a count of zero runs nothing.
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }

    // A canvas at one pixel per unit covering the screen.
    Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        GameObject* object = GameObject::Create(name);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        // Laid out here because tests read screen positions without ticking a frame first.
        UiSystem::LayoutAll();
        return canvas;
    }

    // An element anchored at its parent's centre, its pivot in the middle.
    static RectTransform* MakeRect(const std::string& name, Component* parent, glm::vec2 position,
                                   glm::vec2 size) {
        // The parent may be a canvas or another element but not null. With position {0, 0} and
        // size {40, 40} under a full-screen canvas it covers 380..420 by 280..320.
        GameObject* object = GameObject::Create(name, parent->transform());
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->Place({0.5f, 0.5f}, position, size);
        return rect;
    }

    static UiImage* MakeImage(const std::string& name, Component* parent, glm::vec2 position,
                              glm::vec2 size) {
        return MakeRect(name, parent, position, size)->gameObject()->AddComponent<UiImage>();
    }

    static void Click(glm::vec2 screen, int pointer = 0) {
        // Layout comes first so that the press is tested against where elements stand now, not
        // where the last frame left them.
        UiSystem::LayoutAll();
        EventSystem::Current().PointerDown(pointer, screen);
        EventSystem::Current().PointerUp(pointer, screen);
    }

    Engine engine;
    TweenSystem tweens;
    UiSystem ui;
};

}  // namespace rs::test
