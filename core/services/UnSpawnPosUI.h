#pragma once

#include "platform/runtime/Component.h"

// Each time its object is enabled (once per use of a pooled instance) it plays the particle system
// of its object and, TimeDestroy seconds of game time later, returns its object to the pool.
class UnSpawnPosUI : public rs::Component {
    RS_COMPONENT(UnSpawnPosUI, rs::Component)
public:
    float TimeDestroy = 1;
    RS_FIELDS(RS_F(TimeDestroy))

protected:
    void OnEnable() override;

private:
    rs::Routine ReturnLater();
};
