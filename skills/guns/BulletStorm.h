#pragma once

#include "core/framework/AttackStats.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A spinning fire object: a few rounds of shots, one from each child of its spinning object, then
// it removes itself.
class BulletStorm : public rs::Component {
    RS_COMPONENT(BulletStorm, rs::Component)
public:
    rs::Ref<rs::GameObject> shootObject;  // projectile template
    rs::Ref<rs::Transform> spinObject;    // its children are the shoot points
    float damage = 5;
    float range = 30;
    float spinSpeed = 5;  // degrees a second
    int rounds = 5;
    float shotDelay = 0.5f;  // seconds before each round
    RS_FIELDS(RS_F(shootObject), RS_F(spinObject), RS_F(damage), RS_F(range), RS_F(spinSpeed), RS_F(rounds),
              RS_F(shotDelay))

protected:
    void Start() override;
    void Update() override;

private:
    rs::Routine FireRounds();
    void FireRound() const;

    Corvex::AttackStats stats_;
};
