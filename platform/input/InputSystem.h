#pragma once

#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/runtime/EngineSystem.h"

namespace rs {

// Samples every input source at the start of each frame into the state that rs::Input reads, and
// hands focus changes and quit requests to the engine.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Sources are not owned and must outlive their registration.
    void AddSource(InputSource* source);
    void RemoveSource(InputSource* source);

    void BeginFrame() override;

    InputState& state() { return state_; }

private:
    void Deliver(const InputEvent& event);

    InputState state_;
    std::vector<InputSource*> sources_;
    std::vector<InputEvent> events_;
};

}  // namespace rs
