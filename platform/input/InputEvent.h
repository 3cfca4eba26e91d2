#pragma once

#include <glm/glm.hpp>

namespace rs {

// Buttons of a game controller, in the order the named inputs refer to them.
enum class GamepadButton : int {
    South = 0,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    Count
};
enum class GamepadAxis : int { LeftX = 0, LeftY, RightX, RightY, Count };

// One raw happening from a device or a script, applied to the input state at the start of a frame.
struct InputEvent {
    enum class Kind {
        Key,            // code, pressed
        MouseMove,      // position (pixels, y from the bottom)
        MouseButton,    // code = button 0..2, pressed
        Wheel,          // position = wheel delta (x, y), positive y away from the user
        TouchBegin,     // code = finger id, position
        TouchMove,      // code = finger id, position
        TouchEnd,       // code = finger id, position
        GamepadButton,  // code = GamepadButton, pressed
        GamepadAxis,    // code = GamepadAxis, value in -1..1 (positive Y is up)
        Focus,          // pressed = focused
        Quit,
    };

    Kind kind = Kind::Key;
    int code = 0;
    bool pressed = false;
    glm::vec2 position{0.0f};
    float value = 0.0f;
};

}  // namespace rs
