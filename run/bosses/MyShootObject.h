#pragma once

#include "core/framework/Trigger.h"

namespace Corvex {
class UnitPlayer;
}

// A boss bullet: flies straight on the velocity its shooter gives it once, hurts only the player
// tank and goes back to the pool on its first hit (unless it passes through) or when its life ends.
class MyShootObject : public Corvex::Trigger {
    RS_COMPONENT(MyShootObject, Corvex::Trigger)
public:
    float ShootDamage = 50;
    float ShootDestroyTime = 4;
    rs::Ref<rs::GameObject> HitFx;
    bool ShootThough = false;
    RS_FIELDS(RS_F(ShootDamage), RS_F(ShootDestroyTime), RS_F(HitFx), RS_F(ShootThough))

    // Sets the body's velocity along the bullet's forward direction; the bullet never steers.
    void Launch(float speed) const;
    void ApplyDamage(Corvex::UnitPlayer& player);
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    // Replaces the trigger's enable step: the bullet stays visible and its collider as authored.
    void OnEnable() override;

private:
    rs::Routine DelayDestroyBullet();
    void SpawnHitFx(const glm::vec3& position) const;
};
