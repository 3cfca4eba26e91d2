#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A ring emitter: 0.2 s after it is placed it fires bulletCount + 1 boss bullets across its
// spread, ChildBulletDelay apart, each worth a third of its owner's range damage.
class BulletShootAround : public rs::Component {
    RS_COMPONENT(BulletShootAround, rs::Component)
public:
    rs::Ref<rs::GameObject> Parrent;
    rs::Ref<rs::GameObject> bulletPrefab;
    float bulletSpeed = 6;
    int bulletCount = 4;
    float bulletSpreadAngle = 360;
    float DeltaAngle = 90;
    float ChildBulletDelay = 0.1f;
    RS_FIELDS(RS_F(Parrent), RS_F(bulletPrefab), RS_F(bulletSpeed), RS_F(bulletCount),
              RS_F(bulletSpreadAngle), RS_F(DeltaAngle), RS_F(ChildBulletDelay))

    void Shoot();

protected:
    void OnEnable() override;

private:
    rs::Routine DelayShoot();
    rs::Routine FireLater(float delay, glm::vec3 position, float yaw);
    void FireBullet(const glm::vec3& position, float yaw) const;
};
