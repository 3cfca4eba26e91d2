/*
 * Steers a wanderer by two points: targetPosition, which the body moves to, and target, which the
 * turret turns to. OnEnable picks a first goal and starts RandomPos, which sets both points anew
 * after each wait. Update reads them every frame, so movement goes on between retargets.
 */
#include "run/enemies/AiTankRandomMove.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "run/bosses/BossScatter.h"

RS_REGISTER_COMPONENT(AiTankRandomMove);

namespace {
constexpr float kFirstSpread = 5;
constexpr float kRetargetMin = 1.7f;
constexpr float kRetargetMax = 2.7f;
}  // namespace

void AiTankRandomMove::OnEnable() {
    // The first goal lies within 5 units of the world origin on x and z, wherever the tank is;
    // target keeps its value until the first retarget.
    const float x = rs::Random::Range(-kFirstSpread, kFirstSpread);
    const float z = rs::Random::Range(-kFirstSpread, kFirstSpread);
    targetPosition = {x, 0.0f, z};
    StartRoutine(RandomPos());
}

glm::vec3 AiTankRandomMove::RandomPointOnCircleEdge(float radius) const {
    const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    const glm::vec3 centre = player ? player->transform()->position() : glm::vec3(0.0f);
    return BossScatter::PointOnCircleEdge(centre, radius);
}

rs::Routine AiTankRandomMove::RandomPos() {
    while (true) {
        co_await rs::WaitForSeconds{rs::Random::Range(kRetargetMin, kRetargetMax)};
        const glm::vec3 point = RandomPointOnCircleEdge(Distance);
        targetPosition = point;
        target = point;
    }
}

void AiTankRandomMove::Update() {
    const float dt = rs::Time::deltaTime();
    TurnTurret(dt);
    transform()->SetPosition(rs::Math::MoveTowards(transform()->position(), targetPosition, speed * dt));
}

void AiTankRandomMove::TurnTurret(float dt) const {
    if (!TurretObj) {
        return;
    }
    rs::Transform* turret = TurretObj->transform();
    const glm::vec3 look = target - turret->position();
    // A zero-length direction gives no rotation to look along, so the turret keeps its present
    // one.
    if (rs::Math::Magnitude(look) < rs::Math::kEpsilon) {
        return;
    }
    // Each frame closes a share of the remaining angle: rotationSpeed 5 and dt 0.02 give 0.1, so
    // the turn slows as it nears its end.
    turret->SetRotation(
        rs::Math::Slerp(turret->rotation(), rs::Math::LookRotation(look), rotationSpeed * dt));
}
