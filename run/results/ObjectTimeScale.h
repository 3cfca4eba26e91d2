#pragma once

#include "platform/runtime/Component.h"

// Sets the game time scale to 0 on every frame while its object is shown.
class ObjectTimeScale : public rs::Component {
    RS_COMPONENT(ObjectTimeScale, rs::Component)

protected:
    void Update() override;
};
