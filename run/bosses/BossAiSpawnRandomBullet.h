#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The bullet scatter: every ShootCooldown it marks BulletNumer points around the boss and drops a
// ring emitter or volley object on each, owned by the boss. Begins afresh on every hand-out.
class BossAiSpawnRandomBullet : public rs::Component {
    RS_COMPONENT(BossAiSpawnRandomBullet, rs::Component)
public:
    rs::Ref<rs::GameObject> BulletObject;
    rs::Ref<rs::GameObject> HintObject;
    rs::Ref<rs::GameObject> ShootFxObj;
    float MaxRange = 9;
    float RandomRange = 5;
    float BulletNumer = 3;
    float ShootCooldown = 6;
    RS_FIELDS(RS_F(BulletObject), RS_F(HintObject), RS_F(ShootFxObj), RS_F(MaxRange), RS_F(RandomRange),
              RS_F(BulletNumer), RS_F(ShootCooldown))

    glm::vec3 RandomPointOnCircleEdge(float radius) const;

protected:
    void OnEnable() override;

private:
    rs::Routine RoutineShoot();
    rs::Routine DelayHint(glm::vec3 point);
    rs::Routine DelayShoot(glm::vec3 point);
    void GiveOwner(rs::GameObject& dropped) const;
};
