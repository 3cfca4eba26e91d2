#pragma once

#include "platform/runtime/Component.h"

namespace Corvex {

// An aiming line that rides on its unit's turret: on its first frame it moves itself under the
// turret of the unit it was placed on; a sight placed on nothing removes itself.
class LaserSight : public rs::Component {
    RS_COMPONENT(LaserSight, rs::Component)
public:
    RS_FIELDS()

protected:
    void Start() override;
};

}  // namespace Corvex
