#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Rains meteors around the tank: a volley at once and one at every cooldown, the meteors of a
// volley 0.03 s apart; with the combination a big meteor falls every 3 s as well.
class HandlerSkillMeteorite : public SkillHandler {
    RS_COMPONENT(HandlerSkillMeteorite, SkillHandler)
public:
    static constexpr int kCombinationPosition = 4;
    static constexpr float kBigMeteorPeriod = 3;
    static constexpr int kScatterMin = -7;  // whole-number offsets around the tank, -7 to 6
    static constexpr int kScatterEnd = 7;

    rs::Ref<rs::GameObject> CombineMeteorite;  // the big meteor
    rs::Ref<rs::GameObject> MeteoritePrefab;
    int _NumberMeteorite = 2;
    float CurrentSpawntime = 0;
    float TimeBeatween2Lighing = 0.03f;
    RS_FIELDS(RS_F(CombineMeteorite), RS_F(MeteoritePrefab), RS_F(_NumberMeteorite), RS_F(CurrentSpawntime),
              RS_F(TimeBeatween2Lighing))

    static glm::vec3 Randompos(const glm::vec3& playerPos);

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine StartLighting(float time);
    rs::Routine SpawnLighting();
    rs::Routine StartBigMeteorite();
    void Drop(rs::GameObject* meteor);
    float ReadCooldown() const;
};
