#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/render/ComponentList.h"

namespace rs {

void AnimationSystem::AfterUpdate(float dt) {
    // A copy: events may show, hide or create animated objects.
    const std::vector<Animator*> animators = ComponentList<Animator>::All();
    for (Animator* animator : animators) {
        const auto& live = ComponentList<Animator>::All();
        if (std::find(live.begin(), live.end(), animator) != live.end() && animator->isActiveAndEnabled()) {
            animator->Step(dt);
        }
    }
}

}  // namespace rs
