#pragma once

#include "platform/runtime/Component.h"

// A shield that sits on the tank's turret for its duration of unpaused play, then removes itself.
class GuardianShield : public rs::Component {
    RS_COMPONENT(GuardianShield, rs::Component)
public:
    float duration = 2;  // seconds
    RS_FIELDS(RS_F(duration))

protected:
    void Start() override;
    void Update() override;

private:
    bool mounted_ = false;
};
