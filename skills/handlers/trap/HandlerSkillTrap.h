#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Throws a star of flying saws out from where the tank stands at once and then every cooldown;
// the star turns 30 degrees from one cast to the next.
class HandlerSkillTrap : public SkillHandler {
    RS_COMPONENT(HandlerSkillTrap, SkillHandler)
public:
    static constexpr float kStarTurn = 30;
    static constexpr float kFullTurn = 360;

    rs::Ref<rs::GameObject> SawTrapPrefab;  // the saw carrier
    float RotNumber = 0;                    // the star's turn for the next cast, degrees
    int BladeNumber = 1;
    RS_FIELDS(RS_F(SawTrapPrefab), RS_F(RotNumber), RS_F(BladeNumber))

    // One cast: a carrier per saw, each with its hit collider reporting here.
    void swawnFc();
    // The yaws of a cast's saws for a saw count and a turn.
    static std::vector<float> SawYaws(int bladeNumber, float rotNumber);

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine CastCycle();
    float ReadCooldown() const;
    void SpawnSaw(const glm::vec3& from, float yaw);
};
