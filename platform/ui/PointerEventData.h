#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"

namespace rs {

class GameObject;

// One pointer (mouse -1, touches 0 and up) as the handlers see it. Screen pixels, origin at the
// lower-left corner of the window.
struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    bool dragging = false;
    bool eligibleForClick = false;
    // A press handler may clear this so that its drag follows the pointer from the first pixel.
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;  // frontmost object under the pointer
    Ref<GameObject> pointerPress;  // object that took the press
    Ref<GameObject> pointerDrag;   // object that takes the drag
};

}  // namespace rs
