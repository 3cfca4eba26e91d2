#pragma once

#include "platform/runtime/EngineSystem.h"

namespace rs {

// Steps every active animator after Update and the routines, on game time: at time scale 0
// nothing moves and no animation event fires.
class AnimationSystem : public EngineSystem {
public:
    void AfterUpdate(float dt) override;
};

}  // namespace rs
