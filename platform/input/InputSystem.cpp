/*
 * Runs the input step of a frame: it polls the sources into one list, then routes the events in
 * order to the state or the engine.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace rs {

InputSystem::InputSystem() {
    Input::Install(&state_);
}

InputSystem::~InputSystem() {
    // Another system may have installed its state since; only our own is withdrawn, so Input
    // neither loses that one nor points at a destroyed state.
    if (&Input::state() == &state_) {
        Input::Install(nullptr);
    }
}

void InputSystem::AddSource(InputSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
        sources_.push_back(source);
    }
}

void InputSystem::RemoveSource(InputSource* source) {
    std::erase(sources_, source);
}

void InputSystem::BeginFrame() {
    Input::Install(&state_);
    state_.BeginFrame();
    events_.clear();
    for (InputSource* source : sources_) {
        source->Poll(events_);
    }
    for (const InputEvent& event : events_) {
        Deliver(event);
    }
    // Runs after delivery, so keys pressed this frame already move the axes.
    state_.AdvanceAxes(Time::unscaledDeltaTime());
}

void InputSystem::Deliver(const InputEvent& event) {
    Engine* engine = Engine::Current();
    if (event.kind == InputEvent::Kind::Focus) {
        if (engine) {
            engine->SetFocus(event.pressed);
        }
    } else if (event.kind == InputEvent::Kind::Quit) {
        if (engine) {
            engine->RequestQuit();
        }
    } else {
        state_.Apply(event);
    }
}

}  // namespace rs
