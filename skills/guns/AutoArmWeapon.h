#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

// The tank's auto-aim arm: once a second of game time it asks the wave director for the enemy
// nearest to the tank and turns about the vertical axis toward it, at most Speed degrees a second.
// Enemies touching its volume do nothing.
class AutoArmWeapon : public Corvex::Trigger {
    RS_COMPONENT(AutoArmWeapon, Corvex::Trigger)
public:
    static constexpr float kRenewSeconds = 1;
    static constexpr float kDefaultSpeed = 20;

    rs::Ref<Corvex::UnitPlayer> Player;
    std::vector<rs::Ref<Corvex::UnitAI>> ListEnemy;
    rs::Ref<rs::Transform> unitTarget;
    float Speed = kDefaultSpeed;            // degrees a second
    rs::Ref<Corvex::UnitAI> currentTarget;  // what the arm turns toward
    rs::Ref<Corvex::UnitAI> deltaUnit;      // the last answer of the nearest-enemy query
    RS_FIELDS(RS_F(Player), RS_F(ListEnemy), RS_F(unitTarget), RS_F(Speed), RS_F(currentTarget),
              RS_F(deltaUnit))

    void OnTriggerEnter(rs::Collider& other) override;

    // The look rotation from one point to another with its quaternion's x part dropped.
    static glm::quat WantedRotation(const glm::vec3& from, const glm::vec3& to);
    // Turns a transform toward a point by at most maxDegrees.
    static void TurnToward(rs::Transform& turning, const glm::vec3& target, float maxDegrees);

protected:
    void Start() override;
    void Update() override;

private:
    rs::Routine RenewTarget();
};
