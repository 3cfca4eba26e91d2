/*
 * Heals the tank on entry and runs an endless routine from OnEnable that toggles the collider to
 * bring about new entries.
 */
#include "run/rooms/HealRoomTrigger.h"

#include "core/framework/UnitPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

RS_REGISTER_COMPONENT(HealRoomTrigger);

void HealRoomTrigger::OnEnable() {
    StartRoutine(Pulse());
}

rs::Routine HealRoomTrigger::Pulse() {
    for (;;) {
        co_await rs::WaitForSeconds(kPulseStep);
        if (rs::Collider* collider = GetComponent<rs::Collider>()) {
            // One switch off and one on make a full cycle of 0.6 s, so a waiting tank is healed
            // about that often.
            collider->SetEnabled(!collider->enabled());
        }
    }
}

// A tank with 500 base hit points gains 50 per entry.
void HealRoomTrigger::HealPlayer(Corvex::UnitPlayer& tank) {
    tank.GainHitPoint(tank.hitPointBase * kHealShare);
}

void HealRoomTrigger::OnTriggerEnter(rs::Collider& other) {
    if (other.gameObject() == nullptr) {
        return;
    }
    if (Corvex::UnitPlayer* tank = other.gameObject()->GetComponent<Corvex::UnitPlayer>()) {
        HealPlayer(*tank);
    }
}
