/*
 * Turns contacts with the tank into heal calls on the handler in _Parrent, and lets wave events
 * show or hide the hint. A routine begun in Start keeps toggling the capsule; the handler, not
 * this class, decides whether a contact heals.
 */
#include "skills/handlers/heal/HealObject.h"

#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HealObject);

void HealObject::OnEnable() {
    MyEventManager::StartNewWaveEvt.Add(this, &HealObject::startSpawn);
    MyEventManager::EndWaveEvent.Add(this, &HealObject::StopSpawn);
}

void HealObject::OnDisable() {
    MyEventManager::StartNewWaveEvt.Remove(this, &HealObject::startSpawn);
    MyEventManager::EndWaveEvent.Remove(this, &HealObject::StopSpawn);
    StopAllRoutines();
}

void HealObject::Start() {
    startSpawn();
    StartRoutine(ReSetCollider());
}

void HealObject::startSpawn() {
    if (StopHintObj) {
        StopHintObj->SetActive(false);
    }
}

void HealObject::StopSpawn() {
    if (StopHintObj) {
        StopHintObj->SetActive(true);
    }
}

rs::Routine HealObject::ReSetCollider() {
    while (true) {
        co_await rs::WaitForSeconds{kRearmPeriod};
        if (auto* volume = GetComponent<rs::CapsuleCollider>()) {
            // A tank that stays inside makes no new enter event, so the volume is switched off and
            // on again; starting enabled, it goes off at 0.3 s and on at 0.6 s.
            volume->SetEnabled(!volume->enabled());
        }
    }
}

void HealObject::OnTriggerEnter(rs::Collider& other) {
    auto* tank = other.gameObject()->GetComponent<Corvex::UnitPlayer>();
    if (tank != nullptr && _Parrent) {
        _Parrent->HealPlayer(tank);
    }
}
