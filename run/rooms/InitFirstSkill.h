#pragma once

#include "platform/runtime/Component.h"

// Put on a skill room that offers pedestals: sets out its pedestal pairs on the room's first frame.
class InitFirstSkill : public rs::Component {
    RS_COMPONENT(InitFirstSkill, rs::Component)
public:
    RS_FIELDS()

protected:
    void Start() override;
};
