#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// A volley of lightning strikes at every cooldown, 0.1 s apart, each on a random live enemy or
// somewhere around the tank when none is alive.
class HandlerSkillLighting : public SkillHandler {
    RS_COMPONENT(HandlerSkillLighting, SkillHandler)
public:
    static constexpr int kCombinationPosition = 12;
    static constexpr float kCombinationCritChance = 0.5f;
    static constexpr int kScatterMin = -11;  // whole-number offsets around the tank, -11 to 10
    static constexpr int kScatterEnd = 11;

    rs::Ref<rs::GameObject> lightingPrefab;
    int _NumberLighting = 3;
    float CurrentSpawntime = 0;
    float TimeBeatween2Lighing = 0.1f;
    RS_FIELDS(RS_F(lightingPrefab), RS_F(_NumberLighting), RS_F(CurrentSpawntime), RS_F(TimeBeatween2Lighing))

    // One strike's hit; the combination raises its critical chance.
    void ApplyDamage(Corvex::UnitAI* unitAI);
    glm::vec3 GetCloseEnemyPos() const;
    static glm::vec3 Randompos(const glm::vec3& playerPos);

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine StartLighting(float time);
    rs::Routine SpawnLighting();
    float ReadCooldown() const;

    float levelFactor_ = 0;  // the factor levels without their own value keep
};
