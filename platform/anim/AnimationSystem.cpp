#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/render/ComponentList.h"

namespace rs {

void AnimationSystem::AfterUpdate(float dt) {
    // Handles, not a search of the live list: an animation event may hide, destroy or create
    // animated objects, and a handle tells at once whether its animator is still there.
    const std::vector<Animator*>& live = ComponentList<Animator>::All();
    stepping_.assign(live.begin(), live.end());
    for (const Ref<Animator>& handle : stepping_) {
        Animator* const animator = handle.get();
        if (animator && animator->isActiveAndEnabled()) {
            animator->Step(dt);
        }
    }
    stepping_.clear();
}

}  // namespace rs
