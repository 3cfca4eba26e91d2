#pragma once

#include "platform/runtime/Component.h"

namespace rs {

// A full-screen blur over what its camera (on the same object) draws, applied while the
// component is enabled. blurSize is the spread in pixels of the sampling pattern; 0 shows the
// picture sharp.
class BlurEffect : public Component {
    RS_COMPONENT(BlurEffect, Component)
public:
    float blurSize = 2.0f;
    int iterations = 2;
    RS_FIELDS(RS_F(blurSize), RS_F(iterations))
};

}  // namespace rs
