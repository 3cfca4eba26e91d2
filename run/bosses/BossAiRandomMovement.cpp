/*
 * Glides the boss towards targetPosition a little each frame, while a routine replaces that point
 * every two seconds. The field is the only link between them: the routine never moves the boss,
 * and Update never picks a point.
 */
#include "run/bosses/BossAiRandomMovement.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "run/bosses/BossScatter.h"

RS_REGISTER_COMPONENT(BossAiRandomMovement);

namespace {
constexpr float kFirstSpread = 5;
constexpr float kRetarget = 2;
}  // namespace

void BossAiRandomMovement::OnEnable() {
    // The first target lies within 5 units of the world origin on each axis, wherever the tank is;
    // the circle takes over after the first wait.
    const float x = rs::Random::Range(-kFirstSpread, kFirstSpread);
    const float z = rs::Random::Range(-kFirstSpread, kFirstSpread);
    targetPosition = {x, 0.0f, z};
    StartRoutine(RandomPos());
}

rs::Routine BossAiRandomMovement::RandomPos() {
    while (true) {
        co_await rs::WaitForSeconds{kRetarget};
        targetPosition = RandomPointOnCircleEdge(Distance);
    }
}

glm::vec3 BossAiRandomMovement::RandomPointOnCircleEdge(float radius) const {
    const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    const glm::vec3 centre = player ? player->transform()->position() : glm::vec3(0.0f);
    return BossScatter::PointOnCircleEdge(centre, radius);
}

void BossAiRandomMovement::Update() {
    // At speed 5 a leg of 2 s covers about 10 units, so a farther target is replaced before the
    // boss reaches it.
    const float step = speed * rs::Time::deltaTime();
    transform()->SetPosition(rs::Math::MoveTowards(transform()->position(), targetPosition, step));
}
