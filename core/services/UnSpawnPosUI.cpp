/*
 * Plays an object's particles when it is enabled and hands the object back to the pool after a
 * delay, through a routine started by OnEnable.
 */
#include "core/services/UnSpawnPosUI.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(UnSpawnPosUI);

void UnSpawnPosUI::OnEnable() {
    if (rs::ParticleSystem* particles = GetComponent<rs::ParticleSystem>()) {
        particles->Play();
    }
    StartRoutine(ReturnLater());
}

rs::Routine UnSpawnPosUI::ReturnLater() {
    co_await rs::WaitForSeconds{TimeDestroy};
    ObjectPoolManager::Unspawn(gameObject());
}
