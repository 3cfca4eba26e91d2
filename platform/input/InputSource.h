#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace rs {

// Something that produces input events: the window's event queue, or a test script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends every event that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace rs
