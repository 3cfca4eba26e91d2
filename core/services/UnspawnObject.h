#pragma once

#include "platform/runtime/Component.h"

// Each time its object is enabled (once per use of a pooled instance), after UnSpawnTime seconds of game time
// it returns its own object to the pool.
class UnspawnObject : public rs::Component {
    RS_COMPONENT(UnspawnObject, rs::Component)
public:
    float UnSpawnTime = 1;
    RS_FIELDS(RS_F(UnSpawnTime))

protected:
    void OnEnable() override;

private:
    rs::Routine ReturnLater();
};
