/*
 * Routes static input queries through one installed state pointer, falling back to a shared idle
 * state while it is null.
 */
#include "platform/input/Input.h"

namespace rs {

namespace {
InputState g_idleState;
InputState* g_state = nullptr;
}  // namespace

void Input::Install(InputState* state) {
    g_state = state;
}

const InputState& Input::state() {
    return g_state ? *g_state : g_idleState;
}

InputState& Input::writableState() {
    return g_state ? *g_state : g_idleState;
}

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches();
    // An index out of range yields a default Touch, whose phase is Began.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

}  // namespace rs
