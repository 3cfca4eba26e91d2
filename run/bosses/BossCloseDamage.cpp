/*
 * Switches the aura's collider on and off from a routine, and turns each trigger entry by a tank
 * into damage taken from the unit on parrent.
 */
#include "run/bosses/BossCloseDamage.h"

#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(BossCloseDamage);

namespace {
constexpr float kPulse = 0.25f;
}  // namespace

void BossCloseDamage::OnEnable() {
    StartRoutine(ResetCol());
}

rs::Routine BossCloseDamage::ResetCol() {
    while (true) {
        co_await rs::WaitForSeconds{kPulse};
        // The flip comes before it is applied, so starting from false the first pulse switches the
        // collider on at 0.25 s and the second switches it off at 0.5 s.
        IsEnable = !IsEnable;
        if (auto* collider = GetComponent<rs::Collider>()) {
            collider->SetEnabled(IsEnable);
        }
    }
}

void BossCloseDamage::OnTriggerEnter(rs::Collider& other) {
    auto* player = other.gameObject()->GetComponent<Corvex::UnitPlayer>();
    const Corvex::UnitAI* boss = parrent ? parrent->GetComponent<Corvex::UnitAI>() : nullptr;
    if (player != nullptr && boss != nullptr) {
        player->ApplyDamage(boss->attackStats.damageMax);
    }
}
