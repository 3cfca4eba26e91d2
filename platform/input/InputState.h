#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace rs {

// What the devices say during one frame: what is held, what went down or up since the last frame,
// the pointer, the fingers and the named inputs built on top of them.
class InputState {
public:
    // Starts a new frame: the down/up edges and the wheel of the previous frame are forgotten.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Eases the smoothed named axes toward the raw ones over dt seconds of real time.
    void AdvanceAxes(float dt);

    bool key(int code) const { return Valid(code) && keysHeld_[code]; }
    bool keyDown(int code) const { return Valid(code) && keysDown_[code]; }
    bool keyUp(int code) const { return Valid(code) && keysUp_[code]; }
    bool mouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
    bool mouseButtonDown(int button) const { return ValidButton(button) && mouseDown_[button]; }
    bool mouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }
    const glm::vec2& mousePosition() const { return mousePosition_; }
    const glm::vec2& wheel() const { return wheel_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool gamepadButton(GamepadButton button) const { return padHeld_[Index(button)]; }
    bool gamepadButtonDown(GamepadButton button) const { return padDown_[Index(button)]; }
    bool gamepadButtonUp(GamepadButton button) const { return padUp_[Index(button)]; }
    float gamepadAxis(GamepadAxis axis) const { return padAxes_[static_cast<size_t>(axis)]; }

    // Named inputs: "Horizontal", "Vertical", "Mouse ScrollWheel", "Fire1", "Fire2", "Fire3", "Jump",
    // "Cancel". Unknown names read as 0 / false (and are logged once). "Cancel" is a controller's
    // Back or Start, never the Escape key: the pause reads the two apart.
    float axis(const std::string& name) const;
    float axisRaw(const std::string& name) const;
    bool button(const std::string& name) const;
    bool buttonDown(const std::string& name) const;
    bool buttonUp(const std::string& name) const;

    // The mouse's left button counts as finger 0 while it is pressed. Off by default, so that on a
    // desktop the mouse aims and fires while no finger is down; switching it off lifts that finger.
    void SetMouseSimulatesTouch(bool on);
    bool mouseSimulatesTouch() const { return mouseSimulatesTouch_; }
    // The finger id of the mouse standing in for a touch, apart from every real finger's.
    static constexpr int kMouseFinger = -1;

private:
    static constexpr int kMouseButtons = 3;
    static constexpr size_t kPadButtons = static_cast<size_t>(GamepadButton::Count);

    static bool Valid(int code) { return code >= 0 && code < kKeyCodeCount; }
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
    static size_t Index(GamepadButton button) { return static_cast<size_t>(button); }

    void ApplyKey(int code, bool pressed);
    void ApplyMouseButton(int button, bool pressed);
    void ApplyTouch(int fingerId, const glm::vec2& position, TouchPhase phase);
    void ApplyGamepadButton(int button, bool pressed);
    Touch* FindTouch(int fingerId);

    std::bitset<kKeyCodeCount> keysHeld_, keysDown_, keysUp_;
    std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::array<bool, kPadButtons> padHeld_{}, padDown_{}, padUp_{};
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> padAxes_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 wheel_{0.0f};
    std::vector<Touch> touches_;
    float smoothHorizontal_ = 0.0f;
    float smoothVertical_ = 0.0f;
    bool mouseSimulatesTouch_ = false;
};

}  // namespace rs
