#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The boss's volley cycle: after WaitTime it fires TotalShoot fans ShootDurationStep apart, each
// turned ShootAddAngle further, every bullet worth the boss's full range damage. Every hand-out of
// the boss starts the cycle afresh.
class BossAiIdleShoot : public rs::Component {
    RS_COMPONENT(BossAiIdleShoot, rs::Component)
public:
    rs::Ref<rs::GameObject> bulletPrefab;
    float bulletSpeed = 6;
    int bulletCount = 4;
    float bulletSpreadAngle = 360;
    float DeltaAngle = 90;
    rs::Ref<rs::Transform> ShootPoint;
    float WaitTime = 4;
    float ShootDurationStep = 0.3f;
    float TotalShoot = 3;
    float ShootAddAngle = 15;
    float shootTime = 0;
    RS_FIELDS(RS_F(bulletPrefab), RS_F(bulletSpeed), RS_F(bulletCount), RS_F(bulletSpreadAngle),
              RS_F(DeltaAngle), RS_F(ShootPoint), RS_F(WaitTime), RS_F(ShootDurationStep), RS_F(TotalShoot),
              RS_F(ShootAddAngle), RS_F(shootTime))

    static constexpr float kFirstDelta = 90;

    // One volley.
    void Shoot() const;

protected:
    void OnEnable() override;

private:
    rs::Routine WaitShootTime();
    rs::Routine Shoot1Timer();
};
