#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"

namespace rs {

// Headless input: tests queue what the player does, and the next frame's input step receives it.
//
//   script.PressKey(rs::KeyCode::D);  engine.Tick(dt);  // D went down and is held
//   script.ReleaseKey(rs::KeyCode::D); engine.Tick(dt); // D went up
class ScriptedInput : public InputSource {
public:
    void PressKey(KeyCode key) { PressKey(static_cast<int>(key)); }
    void PressKey(int code);
    void ReleaseKey(KeyCode key) { ReleaseKey(static_cast<int>(key)); }
    void ReleaseKey(int code);
    void TapKey(KeyCode key);  // down and up within the same frame

    void MoveMouse(const glm::vec2& position);
    void PressMouse(int button);
    void ReleaseMouse(int button);
    void Scroll(float delta);

    void BeginTouch(int fingerId, const glm::vec2& position);
    void MoveTouch(int fingerId, const glm::vec2& position);
    void EndTouch(int fingerId, const glm::vec2& position);

    void SetGamepadAxis(GamepadAxis axis, float value);
    void SetGamepadButton(GamepadButton button, bool pressed);

    void SetFocus(bool focused);
    void RequestQuit();

    void Poll(std::vector<InputEvent>& out) override;

private:
    void Queue(const InputEvent& event) { pending_.push_back(event); }

    std::vector<InputEvent> pending_;
};

}  // namespace rs
