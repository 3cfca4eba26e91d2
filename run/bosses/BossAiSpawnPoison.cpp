/*
 * Runs an endless cast cycle: wait for the cooldown, draw the drop points, and start two
 * independent routines per point, one for the marker and one for the pool. The cast does not wait
 * for them, so the next cooldown already runs while the pools are still to come.
 */
#include "run/bosses/BossAiSpawnPoison.h"

#include "core/framework/UnitAI.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/bosses/BossScatter.h"
#include "run/bosses/BulletPoisonArea.h"

RS_REGISTER_COMPONENT(BossAiSpawnPoison);

// Every hand-out starts the casts afresh, so a reused boss scatters again.
void BossAiSpawnPoison::OnEnable() {
    StartRoutine(RoutineShoot());
}

float BossAiSpawnPoison::GetUnitDamage() const {
    const Corvex::UnitAI* unit = GetComponent<Corvex::UnitAI>();
    return unit ? unit->attackStats.damageMax : 0.0f;
}

glm::vec3 BossAiSpawnPoison::RandomPointOnCircleEdge(float radius) const {
    return BossScatter::PointOnCircleEdge(transform()->position(), radius);
}

rs::Routine BossAiSpawnPoison::RoutineShoot() {
    while (true) {
        co_await rs::WaitForSeconds{ShootCooldown};
        const int drops = BossScatter::DropCount(BulletNumer);
        for (int i = 0; i < drops; ++i) {
            const glm::vec3 point =
                BossScatter::DropPoint(transform()->position(), PoisonRange, PoisonRandomRange);
            StartRoutine(DelayShoot(point));
            StartRoutine(DelayHint(point));
        }
        BossScatter::SpawnAt(ShootFxObj, transform()->position());
    }
}

rs::Routine BossAiSpawnPoison::DelayHint(glm::vec3 point) {
    // Both delays count from the cast: a marker after 0.1 to 0.35 s and a pool after 1.1 to 1.5 s
    // leave at least 0.75 s of warning.
    co_await rs::WaitForSeconds{rs::Random::Range(BossScatter::kHintMin, BossScatter::kHintMax)};
    BossScatter::SpawnAt(HintObject, point);
}

// The point is passed by value because the routine outlives the loop pass that drew it; a
// reference would dangle after the wait.
rs::Routine BossAiSpawnPoison::DelayShoot(glm::vec3 point) {
    co_await rs::WaitForSeconds{rs::Random::Range(BossScatter::kDropMin, BossScatter::kDropMax)};
    if (rs::GameObject* pool = BossScatter::SpawnAt(PoisonObject, point)) {
        if (auto* area = pool->GetComponent<BulletPoisonArea>()) {
            area->Parrent = gameObject();
        }
    }
}
