/*
 * Sets an object up as a contact volume and runs the step shared by triggers that fire. Awake
 * picks the layer, and OnEnable prepares renderers, collider and effects each time the object is
 * enabled. The base contact handler does nothing, so a derived kind has to call Triggered itself.
 */
#include "core/framework/Trigger.h"

#include "core/framework/Arx.h"
#include "core/framework/AudioManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(Trigger);

namespace {

// With autoReturn off the pool is given -1 in place of a lifetime, whatever duration holds.
float ActiveDuration(bool autoReturn, float duration) {
    return autoReturn ? duration : -1.0f;
}

}  // namespace

std::string Trigger::GetEditorDescription() const {
    return "Trigger base class is not intended to be used use child class instead";
}

void Trigger::Awake() {
    gameObject()->SetLayer(Arx::GetLayerTrigger());
}

void Trigger::OnEnable() {
    HideRenderers();
    MakeTriggerCollider();
    PrewarmEffects();
    // Overwrites any configured effPos; moving the object after this does not move the effect.
    effPos = transform()->position();
}

void Trigger::OnTriggerEnter(rs::Collider& /*other*/) {}

void Trigger::HideRenderers() const {
    if (auto* mesh = GetComponent<rs::MeshRenderer>()) {
        mesh->SetEnabled(false);
    }
    if (auto* sprite = GetComponent<rs::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
}

void Trigger::MakeTriggerCollider() const {
    rs::Collider* collider = GetComponent<rs::Collider>();
    // An existing collider of any shape is kept.
    if (!collider) {
        collider = gameObject()->AddComponent<rs::BoxCollider>();
    }
    collider->isTrigger = true;
}

void Trigger::PrewarmEffects() const {
    if (triggerEffObj) {
        ObjectPoolManager::New(triggerEffObj.get(), 1);
    }
    if (altTriggerEffObj) {
        ObjectPoolManager::New(altTriggerEffObj.get(), 1);
    }
}

void Trigger::Triggered() {
    AudioManager::PlaySound(triggeredSFX);
    const glm::quat noRotation(1, 0, 0, 0);
    if (triggerEffObj) {
        ObjectPoolManager::Spawn(triggerEffObj.get(), effPos, noRotation,
                                 ActiveDuration(autoDestroyEffObj, effActiveDur));
    }
    // Needs both the kind's consent and an assigned object; targetEffPos must be set before
    // Triggered runs.
    if (UseAltTriggerEffectObj() && altTriggerEffObj) {
        ObjectPoolManager::Spawn(altTriggerEffObj.get(), targetEffPos, noRotation,
                                 ActiveDuration(autoDestroyAltEffObj, altEffActiveDur));
    }
    if (destroyedAfterTriggered) {
        // Comes last, after the sound and effects have been started.
        rs::Destroy(gameObject());
    }
}

}  // namespace Corvex
