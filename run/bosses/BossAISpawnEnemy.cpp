/*
 * Summons minions in an endless loop that starts when the boss is enabled and sends its requests
 * through the BossEnemySpawner hook.
 */
#include "run/bosses/BossAISpawnEnemy.h"

#include "core/framework/UnitAI.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/bosses/BossEnemySpawner.h"

RS_REGISTER_COMPONENT(BossAISpawnEnemy);

void BossAISpawnEnemy::OnEnable() {
    StartRoutine(SpawnChildRoutine());
}

rs::Routine BossAISpawnEnemy::SpawnChildRoutine() {
    while (true) {
        // The wait comes first, so no minions appear at the moment the boss does.
        co_await rs::WaitForSeconds{SpawnTime};
        SpawnEnemyChild();
    }
}

void BossAISpawnEnemy::SpawnEnemyChild() const {
    Corvex::UnitAI* boss = GetComponent<Corvex::UnitAI>();
    if (boss == nullptr) {
        return;
    }
    BossChildRequest request;
    request._unitPrefab = ChildEnemy.get();
    request._Pos = transform()->position();
    // Taken from the full hit points, so a wounded boss summons equally strong minions: 1000 full
    // gives 30 each.
    request.Hp = kChildHitPointShare * boss->GetFullHitPoint();
    request.Damage = boss->attackStats.damageMax * ATKMul;
    Corvex::HookSlot<BossEnemySpawner>::Get().BossEnemySpawn(request, ChildCount);
}
