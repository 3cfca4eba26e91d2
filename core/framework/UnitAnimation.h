#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Drives a unit's animator: idle flag, attack and destruction triggers, and the clip lengths the
// destruction step waits on. A clip with an empty name is no clip.
class UnitAnimation : public rs::Component {
    RS_COMPONENT(UnitAnimation, rs::Component)
public:
    rs::Ref<rs::Animator> animator;
    rs::AnimationClip clipIdle;
    rs::AnimationClip clipForward;
    rs::AnimationClip clipBackward;
    rs::AnimationClip clipStrafeLeft;
    rs::AnimationClip clipStrafeRight;
    rs::AnimationClip clipAttackRange;
    rs::AnimationClip clipAttackMelee;
    rs::AnimationClip clipHit;
    rs::AnimationClip clipDestroyed;
    RS_FIELDS(RS_F(animator), RS_F(clipIdle), RS_F(clipForward), RS_F(clipBackward), RS_F(clipStrafeLeft),
              RS_F(clipStrafeRight), RS_F(clipAttackRange), RS_F(clipAttackMelee), RS_F(clipHit),
              RS_F(clipDestroyed))

    void Idle();
    void AttackRange();
    void AttackMelee();
    // Fires the destruction trigger; the destruction clip's length in seconds, 0 without one.
    float Destroyed();
    void Move(float /*forwardSpeed*/, float /*sidewaysSpeed*/) {}
    void Hit() {}
    rs::Transform* GetAnimatorT();

protected:
    void Awake() override;

private:
    void InstallClipOverrides() const;

    rs::Ref<rs::Transform> animatorT;
};

}  // namespace Corvex
