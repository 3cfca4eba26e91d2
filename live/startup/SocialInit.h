#pragma once

#include "platform/runtime/Component.h"

// Starts the social SDK when the menu comes up and tells it the app was activated, at once when
// it already runs, else once its start completes.
class SocialInit : public rs::Component {
    RS_COMPONENT(SocialInit, rs::Component)

protected:
    void Awake() override;
};
