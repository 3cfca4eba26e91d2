#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/UiRect.h"

namespace rs {

// Clips the drawing and the pointer hits of everything below it to its own rectangle.
class RectMask : public Component {
    RS_COMPONENT(RectMask, Component)
public:
    RS_FIELDS()

    // The screen-aligned box around the element's rectangle, in pixels.
    UiRect ScreenRect() const;
};

}  // namespace rs
