#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A volley object a boss drops: on every hand-out it fires TotalShoot fans ShootDurationStep apart
// with its owner's full range damage, then goes back to the pool 0.5 s after the last one.
class BossPointShootingBullet : public rs::Component {
    RS_COMPONENT(BossPointShootingBullet, rs::Component)
public:
    rs::Ref<rs::GameObject> Parrent;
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
    RS_FIELDS(RS_F(Parrent), RS_F(bulletPrefab), RS_F(bulletSpeed), RS_F(bulletCount),
              RS_F(bulletSpreadAngle), RS_F(DeltaAngle), RS_F(ShootPoint), RS_F(WaitTime),
              RS_F(ShootDurationStep), RS_F(TotalShoot), RS_F(ShootAddAngle), RS_F(shootTime))

    void Shoot() const;

protected:
    void OnEnable() override;

private:
    rs::Routine Shoot1Timer();
    rs::Routine WaitDeactive(float seconds);
};
