/*
 * Fires a level ring of shots after each random wait, from Start onward. The attack values are
 * built once in Start, so changing damage later does not alter the shots.
 */
#include "skills/guns/PeriodicFire.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "skills/guns/PlayerShot.h"

RS_REGISTER_COMPONENT(PeriodicFire);

void PeriodicFire::Start() {
    thisT = transform();
    stats_ = PlayerShot::FixedDamage(damage);
    StartRoutine(FireRings());
}

rs::Routine PeriodicFire::FireRings() {
    while (true) {
        // Drawn anew for each ring: a cooldown of 2 gives 1 to 4 seconds.
        co_await rs::WaitForSeconds{rs::Random::Range(kShortestWait * cooldown, kLongestWait * cooldown)};
        FireRing();
    }
}

void PeriodicFire::FireRing() {
    const glm::vec3 at = transform()->position() + glm::vec3(0, kRingHeight, 0);
    constexpr float kStep = 360.0f / static_cast<float>(kRingShots);
    // Shared by the whole ring, since it remembers the earlier shots that each new one must
    // ignore.
    PlayerShot volley;
    for (int i = 0; i < kRingShots; ++i) {
        volley.Fire(shootObject.get(), at, rs::Math::Euler(0, kStep * static_cast<float>(i), 0), range,
                    thisT.get(), stats_);
    }
}
