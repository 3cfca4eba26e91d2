#pragma once

#include "platform/runtime/Component.h"

namespace rs {

// Resizes its element to what its layout group (or text) needs, on the chosen axes.
class ContentSizeFitter : public Component {
    RS_COMPONENT(ContentSizeFitter, Component)
public:
    bool fitWidth = false;
    bool fitHeight = true;
    RS_FIELDS(RS_F(fitWidth), RS_F(fitHeight))

    void Fit();
};

}  // namespace rs
