/*
 * Builds input events from plain calls and holds them until the next Poll, which hands them over
 * in the order they were queued. Calls change no input state themselves, so a query sees their
 * effect only after the input step has run.
 */
#include "platform/input/ScriptedInput.h"

namespace rs {

void ScriptedInput::PressKey(int code) {
    Queue({InputEvent::Kind::Key, code, true});
}
void ScriptedInput::ReleaseKey(int code) {
    Queue({InputEvent::Kind::Key, code, false});
}
// Both events reach the same frame, so the key reports down and up there but never reads as held.
void ScriptedInput::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void ScriptedInput::MoveMouse(const glm::vec2& position) {
    Queue({InputEvent::Kind::MouseMove, 0, false, position});
}
void ScriptedInput::PressMouse(int button) {
    Queue({InputEvent::Kind::MouseButton, button, true});
}
void ScriptedInput::ReleaseMouse(int button) {
    Queue({InputEvent::Kind::MouseButton, button, false});
}
void ScriptedInput::Scroll(float delta) {
    Queue({InputEvent::Kind::Wheel, 0, false, {0.0f, delta}});
}

void ScriptedInput::BeginTouch(int fingerId, const glm::vec2& position) {
    Queue({InputEvent::Kind::TouchBegin, fingerId, true, position});
}
void ScriptedInput::MoveTouch(int fingerId, const glm::vec2& position) {
    Queue({InputEvent::Kind::TouchMove, fingerId, true, position});
}
void ScriptedInput::EndTouch(int fingerId, const glm::vec2& position) {
    Queue({InputEvent::Kind::TouchEnd, fingerId, false, position});
}

void ScriptedInput::SetGamepadAxis(GamepadAxis axis, float value) {
    // value is the last field of InputEvent, so it is set by name instead of spelling out the
    // fields before it.
    InputEvent event{InputEvent::Kind::GamepadAxis, static_cast<int>(axis)};
    event.value = value;
    Queue(event);
}
void ScriptedInput::SetGamepadButton(GamepadButton button, bool pressed) {
    Queue({InputEvent::Kind::GamepadButton, static_cast<int>(button), pressed});
}

void ScriptedInput::SetFocus(bool focused) {
    Queue({InputEvent::Kind::Focus, 0, focused});
}
void ScriptedInput::RequestQuit() {
    Queue({InputEvent::Kind::Quit});
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    // Appends, because out may already hold events from other sources; clearing pending_
    // afterwards keeps events from being delivered twice.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace rs
