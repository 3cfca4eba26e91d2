#pragma once

#include "platform/runtime/Component.h"

// Lifts the menu's tank model from a two-value notification bound in the scene.
class HandleTank : public rs::Component {
    RS_COMPONENT(HandleTank, rs::Component)
public:
    static constexpr float kLift = 1.3f;
    RS_FIELDS()

    // Moves the object up by (1 - y) x 1.3 from where it stands; x has no effect.
    void ListenerMethod(float x, float y);
};
