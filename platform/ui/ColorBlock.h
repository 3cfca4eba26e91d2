#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Fields.h"

namespace rs {

// Tints a selectable's graphic takes in each of its states.
struct ColorBlock {
    RS_RECORD(ColorBlock)
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    RS_FIELDS(RS_F(normalColor), RS_F(highlightedColor), RS_F(pressedColor), RS_F(disabledColor))
};

}  // namespace rs
