#pragma once

#include "platform/runtime/Component.h"

// One second after each enable its object goes away: back to its pool when pooled (so the
// instance is reused), otherwise merely hidden.
class AudoDisable : public rs::Component {
    RS_COMPONENT(AudoDisable, rs::Component)

protected:
    void OnEnable() override;

private:
    rs::Routine DisableLater();
};
