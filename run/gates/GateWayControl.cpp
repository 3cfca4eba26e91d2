/*
 * Turns the tank's entry into a gate choice for the wave director. OnTriggerEnter lets through
 * only an object with a UnitPlayer and calls TankEntered, which checks the collider, reports the
 * choice and then spawns the effect. EnableCol and DisableCol therefore also decide whether a
 * choice is accepted.
 */
#include "run/gates/GateWayControl.h"

#include "core/framework/UnitPlayer.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "run/waves/SpawnControler.h"

RS_REGISTER_COMPONENT(GateWayControl);

// The gate stays visible and keeps its own collider, so the trigger base's enable step is not taken.
void GateWayControl::OnEnable() {
    rs::SoundPlayer::Get().Play(KeyAudio::GateOpen);
}

void GateWayControl::EnableCol() const {
    if (rs::Collider* collider = GetComponent<rs::Collider>()) {
        collider->SetEnabled(true);
    }
}

void GateWayControl::DisableCol() const {
    if (rs::Collider* collider = GetComponent<rs::Collider>()) {
        collider->SetEnabled(false);
    }
}

bool GateWayControl::ColliderEnabled() const {
    const rs::Collider* collider = GetComponent<rs::Collider>();
    return collider != nullptr && collider->enabled();
}

void GateWayControl::OnTriggerEnter(rs::Collider& other) {
    if (other.gameObject() != nullptr && other.gameObject()->GetComponent<Corvex::UnitPlayer>() != nullptr) {
        TankEntered();
    }
}

void GateWayControl::TankEntered() {
    SpawnControler* director = SpawnControler::_instance.get();
    // The check also covers direct calls to this public method: a gate whose collider is off or
    // missing makes no choice and shows no effect.
    if (director == nullptr || !ColliderEnabled()) {
        return;
    }
    // Only an ExtractSkill gate hands over its skill; for the other kinds the director gets null,
    // even if offeredSkill is still set.
    director->EnterGateWave(_eNextWave, _eNextWave == ENextWaveType::ExtractSkill ? offeredSkill : nullptr);
    if (SceneNextWaveFx) {
        ObjectPoolManager::Spawn(SceneNextWaveFx.get(), transform()->position(), glm::quat(1, 0, 0, 0));
    }
}
