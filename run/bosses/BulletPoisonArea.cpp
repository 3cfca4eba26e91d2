/*
 * Runs three coroutines from each enable: one returns the object to the pool, one toggles its
 * collider and one works out the damage from the caster. Switching the collider back on is what
 * lets a player who has not moved be hit again.
 */
#include "run/bosses/BulletPoisonArea.h"

#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/bosses/BossAiSpawnPoison.h"

RS_REGISTER_COMPONENT(BulletPoisonArea);

namespace {
constexpr float kPulse = 0.4f;
constexpr float kOwnerReadDelay = 0.2f;
constexpr float kOwnerlessDamage = 5;
constexpr float kDamageShare = 3;
}  // namespace

void BulletPoisonArea::OnEnable() {
    StartRoutine(DisableTrap());
    StartRoutine(ReColliderTrigger());
    StartRoutine(delaySetDamage());
}

void BulletPoisonArea::OnTriggerEnter(rs::Collider& other) {
    if (auto* player = other.gameObject()->GetComponent<Corvex::UnitPlayer>()) {
        player->ApplyDamage(PoisonDamage);
    }
}

rs::Routine BulletPoisonArea::DisableTrap() {
    co_await rs::WaitForSeconds{DisableTime};
    ObjectPoolManager::Unspawn(gameObject());
}

rs::Routine BulletPoisonArea::ReColliderTrigger() {
    while (true) {
        // The first flip comes 0.4 s after enabling, so a collider that starts on is off from 0.4
        // s to 0.8 s and then on again.
        co_await rs::WaitForSeconds{kPulse};
        if (auto* collider = GetComponent<rs::Collider>()) {
            collider->SetEnabled(!collider->enabled());
        }
    }
}

// Waits so the caster can name itself as the owner after the pool hands the pool out.
rs::Routine BulletPoisonArea::delaySetDamage() {
    co_await rs::WaitForSeconds{kOwnerReadDelay};
    PoisonDamage = OwnerDamage();
}

// Parrent must carry both components, otherwise the flat 5 applies. A caster whose GetUnitDamage
// is 60 gives 20 per hit.
float BulletPoisonArea::OwnerDamage() const {
    const BossAiSpawnPoison* caster = Parrent ? Parrent->GetComponent<BossAiSpawnPoison>() : nullptr;
    if (caster == nullptr || Parrent->GetComponent<Corvex::UnitAI>() == nullptr) {
        return kOwnerlessDamage;
    }
    return caster->GetUnitDamage() / kDamageShare;
}
