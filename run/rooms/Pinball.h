#pragma once

#include "platform/runtime/Component.h"

// Marks a ball of the drop-pin board.
class Pinball : public rs::Component {
    RS_COMPONENT(Pinball, rs::Component)
public:
    RS_FIELDS()

    // Set once a slot has taken the ball, so a second slot touched in the same step pays nothing.
    bool landed = false;
};
