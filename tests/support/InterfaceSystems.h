#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace rs_test {

// The base fixture's engine with the interface facilities a player's screen needs: scripted keys,
// mouse and pad, the headless sound recorder, tweens and the interface. Base gives the engine and
// Frames.
template <class Base>
class InterfaceTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        rs::EventSystem::Current().Reset();
        audio = rs::AudioSystem::CreateHeadless();
        input.AddSource(&script);
        this->engine.AddSystem(&input);
        this->engine.AddSystem(audio.get());
        this->engine.AddSystem(&tweens);
        this->engine.AddSystem(&ui);
    }
    void TearDown() override {
        this->engine.world().DestroyAll();
        this->engine.RemoveSystem(&ui);
        this->engine.RemoveSystem(&tweens);
        this->engine.RemoveSystem(audio.get());
        this->engine.RemoveSystem(&input);
        input.RemoveSource(&script);
        audio.reset();
        rs::EventSystem::Current().Reset();
        Base::TearDown();
    }

    rs::HeadlessAudioBackend& recorder() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }

    static glm::vec2 Centre(const rs::Component& element) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // A left click where the player points, one frame for each step of it.
    void ClickAt(const glm::vec2& point) {
        script.MoveMouse(point);
        this->Frames(1);
        script.PressMouse(0);
        this->Frames(1);
        script.ReleaseMouse(0);
        this->Frames(1);
    }
    // A click on the middle of the element.
    void Click(const rs::Component& element) { ClickAt(Centre(element)); }
    void ClickOn(const rs::Component& element) { Click(element); }
    void ClickOn(const rs::GameObject& object) { ClickAt(Centre(*object.GetComponent<rs::RectTransform>())); }
    // A pad button pressed for a frame and let go for a frame.
    void TapPad(rs::GamepadButton button) {
        script.SetGamepadButton(button, true);
        this->Frames(1);
        script.SetGamepadButton(button, false);
        this->Frames(1);
    }
    // The left stick pushed that way for a frame and let go for a frame: one step of the highlight.
    void PushStick(const glm::vec2& direction) {
        script.SetGamepadAxis(rs::GamepadAxis::LeftX, direction.x);
        script.SetGamepadAxis(rs::GamepadAxis::LeftY, direction.y);
        this->Frames(1);
        script.SetGamepadAxis(rs::GamepadAxis::LeftX, 0);
        script.SetGamepadAxis(rs::GamepadAxis::LeftY, 0);
        this->Frames(1);
    }

    // Steers the pad's highlight onto the element as a player would: the fewest stick pushes that
    // lead from the highlighted selectable to it, neighbour by neighbour; whether the highlight got
    // there within that many pushes.
    bool PadTo(const rs::Component& target, int pushes = 40) {
        using Direction = rs::EventSystem::MoveDirection;
        static constexpr std::pair<Direction, glm::vec2> kPushes[] = {{Direction::Left, {-1, 0}},
                                                                      {Direction::Right, {1, 0}},
                                                                      {Direction::Up, {0, 1}},
                                                                      {Direction::Down, {0, -1}}};
        rs::EventSystem& events = rs::EventSystem::Current();
        if (events.highlighted() == nullptr) {
            PushStick({0, -1});  // the top panel's first selectable takes the highlight
        }
        const rs::Selectable* start = events.highlighted();
        if (start == nullptr) {
            return false;
        }
        // Breadth first over the neighbours, each remembering the one it was reached from and the push.
        std::map<const rs::Selectable*, std::pair<const rs::Selectable*, glm::vec2>> cameFrom{
            {start, {nullptr, {}}}};
        std::deque<const rs::Selectable*> frontier{start};
        const rs::Selectable* reached = nullptr;
        while (!frontier.empty() && reached == nullptr) {
            const rs::Selectable* at = frontier.front();
            frontier.pop_front();
            if (at->gameObject() == target.gameObject()) {
                reached = at;
                break;
            }
            for (const auto& [direction, stick] : kPushes) {
                const rs::Selectable* next = events.Neighbour(*at, direction);
                if (next != nullptr && !cameFrom.contains(next)) {
                    cameFrom.emplace(next, std::make_pair(at, stick));
                    frontier.push_back(next);
                }
            }
        }
        if (reached == nullptr) {
            return false;
        }
        std::vector<glm::vec2> route;
        for (const rs::Selectable* at = reached; cameFrom.at(at).first != nullptr;
             at = cameFrom.at(at).first) {
            route.push_back(cameFrom.at(at).second);
        }
        if (static_cast<int>(route.size()) > pushes) {
            return false;
        }
        for (auto push = route.rbegin(); push != route.rend(); ++push) {
            PushStick(*push);
        }
        const rs::Selectable* last = events.highlighted();
        return last != nullptr && last->gameObject() == target.gameObject();
    }
    bool PadTo(const rs::GameObject& target, int pushes = 40) {
        return PadTo(*target.GetComponent<rs::RectTransform>(), pushes);
    }

    rs::InputSystem input;
    rs::ScriptedInput script;
    std::unique_ptr<rs::AudioSystem> audio;
    rs::TweenSystem tweens;
    rs::UiSystem ui;
};

}  // namespace rs_test
