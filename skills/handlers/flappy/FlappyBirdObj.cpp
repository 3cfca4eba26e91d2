/*
 * Times one bird's life and its pecks: enabling closes the collider and starts the timer that
 * returns the bird to the pool, while wing beats open the collider briefly and contacts go to the
 * handler found through parrent.
 */
#include "skills/handlers/flappy/FlappyBirdObj.h"

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/flappy/HandlerSkillFlappy.h"

RS_REGISTER_COMPONENT(FlappyBirdObj);
RS_ANIMATION_EVENT(FlappyBirdObj, EnableCollier);

void FlappyBirdObj::OnEnable() {
    SetColliderOn(false);
    StartRoutine(UnspawnBird());
}

void FlappyBirdObj::OnDisable() {
    StopAllRoutines();
}

void FlappyBirdObj::SetColliderOn(bool on) {
    if (auto* volume = GetComponent<rs::BoxCollider>()) {
        volume->SetEnabled(on);
    }
}

rs::Routine FlappyBirdObj::UnspawnBird() {
    co_await rs::WaitForSeconds{kLifeTime};
    rs::Transform* holder = transform()->parent();
    // The parent, when there is one, is what goes back to the pool, since this component sits on
    // the template's child.
    ObjectPoolManager::Unspawn(holder != nullptr ? holder->gameObject() : gameObject());
}

void FlappyBirdObj::EnableCollier() {
    // With IsDown true at first, beats 1, 3 and 5 peck while 2 and 4 only set the flag.
    if (!IsDown) {
        IsDown = true;
        return;
    }
    Corvex::AudioManager::PlaySound(KeyAudio::SkillFlappy1wing);
    SetColliderOn(true);
    StartRoutine(DisableRoutime());
    IsDown = false;
}

rs::Routine FlappyBirdObj::DisableRoutime() {
    co_await rs::WaitForSeconds{kPeckTime};
    SetColliderOn(false);
}

void FlappyBirdObj::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillFlappy>() : nullptr, other);
}
