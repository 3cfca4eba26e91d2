/*
 * Forwards static queries to whichever InputState was installed last, so game code needs no
 * reference to the input system. Nothing is cached here: each call reads the state as it stands.
 * The input system applies events once per frame, so answers stay the same between two of its
 * steps.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace rs {

// The game's read access to this frame's input. With no input system running every query reads
// as nothing pressed.
class Input {
public:
    // Both overloads end in the same integer lookup; a code outside the key range reads as false.
    static bool GetKey(KeyCode key) { return state().key(static_cast<int>(key)); }
    static bool GetKey(int code) { return state().key(code); }
    static bool GetKeyDown(KeyCode key) { return state().keyDown(static_cast<int>(key)); }
    static bool GetKeyDown(int code) { return state().keyDown(code); }
    static bool GetKeyUp(KeyCode key) { return state().keyUp(static_cast<int>(key)); }
    static bool GetKeyUp(int code) { return state().keyUp(code); }

    static bool GetMouseButton(int button) { return state().mouseButton(button); }
    static bool GetMouseButtonDown(int button) { return state().mouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return state().mouseButtonUp(button); }
    // Pixels from the bottom-left corner; z is always 0.
    static glm::vec3 mousePosition() { return glm::vec3(state().mousePosition(), 0.0f); }
    static glm::vec2 mouseScrollDelta() { return state().wheel(); }

    static int touchCount() { return static_cast<int>(state().touches().size()); }
    static Touch GetTouch(int index);

    // Held keys ease toward -1 or 1 here, while GetAxisRaw jumps there at once; a stick is eased
    // in neither.
    static float GetAxis(const std::string& name) { return state().axis(name); }
    static float GetAxisRaw(const std::string& name) { return state().axisRaw(name); }
    static bool GetButton(const std::string& name) { return state().button(name); }
    static bool GetButtonDown(const std::string& name) { return state().buttonDown(name); }
    static bool GetButtonUp(const std::string& name) { return state().buttonUp(name); }

    static void SetMouseSimulatesTouch(bool on) { writableState().SetMouseSimulatesTouch(on); }

    // The input system installs its state here.
    static void Install(InputState* state);
    // Fetch this anew rather than keeping the reference, since Install may switch to another
    // state.
    static const InputState& state();

private:
    static InputState& writableState();
};

}  // namespace rs
