#pragma once

#include "platform/runtime/Component.h"

// Holds the game stopped while the panel that carries it is shown.
class IgnorBackPlay : public rs::Component {
    RS_COMPONENT(IgnorBackPlay, rs::Component)

protected:
    void Update() override;
};
