/*
 * Flips the collider every half second, so that units already inside enter it again and are healed
 * again without having to leave.
 */
#include "run/enemies/EnemyRegen.h"

#include "core/framework/UnitAI.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(EnemyRegen);

namespace {
constexpr float kPulse = 0.5f;
constexpr float kHealShare = 0.05f;
}  // namespace

void EnemyRegen::OnEnable() {
    StartRoutine(EnableHpRegen());
}

rs::Routine EnemyRegen::EnableHpRegen() {
    while (true) {
        co_await rs::WaitForSeconds{kPulse};
        IsActive = !IsActive;
        if (auto* collider = GetComponent<rs::Collider>()) {
            collider->SetEnabled(IsActive);
        }
    }
}

void EnemyRegen::OnTriggerEnter(rs::Collider& other) {
    if (auto* unit = other.gameObject()->GetComponent<Corvex::UnitAI>()) {
        // With 200 full hit points one pulse gives 10; switch-ons come once a second, since every
        // other flip switches off.
        unit->GainHitPoint(unit->hitPointFull * kHealShare);
    }
}
