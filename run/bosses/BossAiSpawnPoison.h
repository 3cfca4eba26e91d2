#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The poison scatter: every ShootCooldown it marks BulletNumer points around the boss and drops a
// poison pool on each, owned by the boss. Begins afresh on every hand-out of the boss.
class BossAiSpawnPoison : public rs::Component {
    RS_COMPONENT(BossAiSpawnPoison, rs::Component)
public:
    rs::Ref<rs::GameObject> PoisonObject;
    rs::Ref<rs::GameObject> HintObject;
    rs::Ref<rs::GameObject> ShootFxObj;
    float PoisonRange = 9;
    float PoisonRandomRange = 5;
    float BulletNumer = 3;
    float ShootCooldown = 6;
    RS_FIELDS(RS_F(PoisonObject), RS_F(HintObject), RS_F(ShootFxObj), RS_F(PoisonRange),
              RS_F(PoisonRandomRange), RS_F(BulletNumer), RS_F(ShootCooldown))

    // The boss's range damage (damageMax), 0 without a unit.
    float GetUnitDamage() const;
    glm::vec3 RandomPointOnCircleEdge(float radius) const;

protected:
    void OnEnable() override;

private:
    rs::Routine RoutineShoot();
    rs::Routine DelayHint(glm::vec3 point);
    rs::Routine DelayShoot(glm::vec3 point);
};
