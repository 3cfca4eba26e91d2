/*
 * Fires timed rounds from a turning set of points, then destroys its object. Start sets the shots'
 * stats before the routine begins, since each round reads them, and Update turns the points
 * independently of the rounds.
 */
#include "skills/guns/BulletStorm.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "skills/guns/PlayerShot.h"

RS_REGISTER_COMPONENT(BulletStorm);

void BulletStorm::Start() {
    stats_ = PlayerShot::FixedDamage(damage);
    StartRoutine(FireRounds());
}

void BulletStorm::Update() {
    if (rs::Transform* spin = spinObject.get()) {
        spin->SetRotation(spin->rotation() * rs::Math::Euler(0, spinSpeed * rs::Time::deltaTime(), 0));
    }
}

rs::Routine BulletStorm::FireRounds() {
    // The wait comes first: the defaults fire at about 0.5, 1, 1.5, 2 and 2.5 s, with the points
    // turned about 2.5 degrees between rounds.
    for (int round = 0; round < rounds; ++round) {
        co_await rs::WaitForSeconds{shotDelay};
        FireRound();
    }
    co_await rs::NextFrame{};
    rs::Destroy(gameObject());
}

void BulletStorm::FireRound() const {
    if (!spinObject) {
        return;
    }
    PlayerShot volley;
    for (rs::Transform* point : spinObject->children()) {
        volley.Fire(shootObject.get(), point->position(), point->rotation(), range, point, stats_);
    }
}
