/*
 * Repeats a cast in which each drop point gets a marker routine and a bullet routine, both started
 * at once and timed separately. The points are fixed when the cast happens, so a boss that moves
 * on does not drag its drops along. Whatever lands is then told which boss owns it.
 */
#include "run/bosses/BossAiSpawnRandomBullet.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/bosses/BossPointShootingBullet.h"
#include "run/bosses/BossScatter.h"
#include "run/bosses/BulletShootAround.h"

RS_REGISTER_COMPONENT(BossAiSpawnRandomBullet);

void BossAiSpawnRandomBullet::OnEnable() {
    StartRoutine(RoutineShoot());
}

glm::vec3 BossAiSpawnRandomBullet::RandomPointOnCircleEdge(float radius) const {
    return BossScatter::PointOnCircleEdge(transform()->position(), radius);
}

rs::Routine BossAiSpawnRandomBullet::RoutineShoot() {
    while (true) {
        // Waiting first means a newly enabled boss drops nothing until one full cooldown has
        // passed.
        co_await rs::WaitForSeconds{ShootCooldown};
        const int drops = BossScatter::DropCount(BulletNumer);
        for (int i = 0; i < drops; ++i) {
            const glm::vec3 point = BossScatter::DropPoint(transform()->position(), MaxRange, RandomRange);
            StartRoutine(DelayShoot(point));
            StartRoutine(DelayHint(point));
        }
        BossScatter::SpawnAt(ShootFxObj, transform()->position());
    }
}

rs::Routine BossAiSpawnRandomBullet::DelayHint(glm::vec3 point) {
    co_await rs::WaitForSeconds{rs::Random::Range(BossScatter::kHintMin, BossScatter::kHintMax)};
    BossScatter::SpawnAt(HintObject, point);
}

rs::Routine BossAiSpawnRandomBullet::DelayShoot(glm::vec3 point) {
    co_await rs::WaitForSeconds{rs::Random::Range(BossScatter::kDropMin, BossScatter::kDropMax)};
    if (rs::GameObject* dropped = BossScatter::SpawnAt(BulletObject, point)) {
        GiveOwner(*dropped);
    }
}

// Without an owner a volley object fires nothing. Its first shot comes only after a wait, so
// setting the owner just after the spawn is early enough. If an object carries both components,
// only the emitter gets it.
void BossAiSpawnRandomBullet::GiveOwner(rs::GameObject& dropped) const {
    if (auto* emitter = dropped.GetComponent<BulletShootAround>()) {
        emitter->Parrent = gameObject();
    } else if (auto* volley = dropped.GetComponent<BossPointShootingBullet>()) {
        volley->Parrent = gameObject();
    }
}
