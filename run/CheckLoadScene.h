#pragma once

#include "platform/runtime/Component.h"

// Stops the game while the application is in the background.
class CheckLoadScene : public rs::Component {
    RS_COMPONENT(CheckLoadScene, rs::Component)
public:
    void OnApplicationFocus(bool focused) override;
};
