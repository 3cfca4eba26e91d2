#pragma once

#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Ref.h"

namespace rs {

class Animator;

// Steps every active animator after Update and the routines, on game time: at time scale 0
// nothing moves and no animation event fires.
class AnimationSystem : public EngineSystem {
public:
    void AfterUpdate(float dt) override;

private:
    std::vector<Ref<Animator>> stepping_;  // this frame's animators, kept for its storage
};

}  // namespace rs
