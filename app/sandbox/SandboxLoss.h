#pragma once

#include "platform/runtime/Component.h"

// A lost fight reloads the Sandbox two seconds of real time later (the loss stops game time).
class SandboxLoss : public rs::Component {
    RS_COMPONENT(SandboxLoss, rs::Component)
public:
    float reloadDelay = 2;
    RS_FIELDS(RS_F(reloadDelay))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine ReloadLater();
};
