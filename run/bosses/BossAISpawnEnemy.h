#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The boss's summons: every SpawnTime it asks the wave director for ChildCount minions with 3 % of
// the boss's full hit points and ATKMul of its damage. Begins afresh on every hand-out.
class BossAISpawnEnemy : public rs::Component {
    RS_COMPONENT(BossAISpawnEnemy, rs::Component)
public:
    rs::Ref<rs::GameObject> ChildEnemy;
    int ChildCount = 4;
    float SpawnTime = 8;
    float ATKMul = 0.1f;
    RS_FIELDS(RS_F(ChildEnemy), RS_F(ChildCount), RS_F(SpawnTime), RS_F(ATKMul))

    static constexpr float kChildHitPointShare = 0.03f;

    void SpawnEnemyChild() const;

protected:
    void OnEnable() override;

private:
    rs::Routine SpawnChildRoutine();
};
