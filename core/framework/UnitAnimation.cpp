#include "core/framework/UnitAnimation.h"

#include <array>
#include <utility>

#include "core/framework/Unit.h"
#include "core/framework/anim/UnitAnimator.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UnitAnimation);

void UnitAnimation::Awake() {
    if (Unit* unit = GetComponent<Unit>()) {
        unit->SetUnitAnimation(this);
    }
    InstallClipOverrides();
}

void UnitAnimation::InstallClipOverrides() const {
    UnitAnimator* target = animator.get();
    if (!target) {
        return;
    }
    const std::array<std::pair<const char*, const AnimClip*>, 9> overrides{{
        {"ArxDummyIdle", &clipIdle},
        {"ArxDummyMoveForward", &clipForward},
        {"ArxDummyMoveBackward", &clipBackward},
        {"ArxDummyMoveStrafeLeft", &clipStrafeLeft},
        {"ArxDummyMoveStrafeRight", &clipStrafeRight},
        {"ArxDummyAttackRange", &clipAttackRange},
        {"ArxDummyAttackMelee", &clipAttackMelee},
        {"ArxDummyHit", &clipHit},
        {"ArxDummyDestroy", &clipDestroyed},
    }};
    for (const auto& [placeholder, clip] : overrides) {
        target->OverrideClip(placeholder, *clip);
    }
}

void UnitAnimation::Idle() {
    if (UnitAnimator* target = animator.get()) {
        target->SetBool("Idle", true);
    }
}

void UnitAnimation::AttackRange() {
    if (UnitAnimator* target = animator.get()) {
        target->SetTrigger("AttackRange");
    }
}

void UnitAnimation::AttackMelee() {
    if (UnitAnimator* target = animator.get()) {
        target->SetTrigger("AttackMelee");
    }
}

float UnitAnimation::Destroyed() {
    if (UnitAnimator* target = animator.get()) {
        target->SetTrigger("Destroyed");
    }
    return clipDestroyed.IsSet() ? clipDestroyed.length : 0;
}

rs::Transform* UnitAnimation::GetAnimatorT() {
    if (!animatorT) {
        UnitAnimator* target = animator.get();
        animatorT = target ? target->transform() : nullptr;
    }
    return animatorT.get();
}

}  // namespace Corvex
