/*
 * Passes a unit's actions on to its animator as a flag or as triggers. Awake makes the component
 * known to the unit on the same object and swaps the placeholder clips, after which the unit can
 * call it. Without an animator the calls do nothing.
 */
#include "core/framework/UnitAnimation.h"

#include <array>
#include <utility>

#include "core/framework/Unit.h"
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
    rs::Animator* target = animator.get();
    if (!target) {
        return;
    }
    // Raise the count along with the list: a slot left over would hold a null clip pointer, which
    // the loop below dereferences.
    const std::array<std::pair<const char*, const rs::AnimationClip*>, 9> overrides{{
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
        if (!clip->name.empty()) {
            target->OverrideClip(placeholder, *clip);
        }
    }
}

void UnitAnimation::Idle() {
    if (rs::Animator* target = animator.get()) {
        target->SetBool("Idle", true);
    }
}

void UnitAnimation::AttackRange() {
    if (rs::Animator* target = animator.get()) {
        target->SetTrigger("AttackRange");
    }
}

void UnitAnimation::AttackMelee() {
    if (rs::Animator* target = animator.get()) {
        target->SetTrigger("AttackMelee");
    }
}

float UnitAnimation::Destroyed() {
    if (rs::Animator* target = animator.get()) {
        target->SetTrigger("Destroyed");
    }
    // The length is returned even when there is no animator to play the clip.
    return clipDestroyed.name.empty() ? 0 : clipDestroyed.length;
}

rs::Transform* UnitAnimation::GetAnimatorT() {
    // Looked up on first use and again for as long as it is empty.
    if (!animatorT) {
        rs::Animator* target = animator.get();
        animatorT = target ? target->transform() : nullptr;
    }
    return animatorT.get();
}

}  // namespace Corvex
