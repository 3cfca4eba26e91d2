#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Opens a hole near the tank at once and then every cooldown; each hole hurts what stays in it
// for the effect time, then fades back to the pool.
class HandlerSkillDarkHole : public SkillHandler {
    RS_COMPONENT(HandlerSkillDarkHole, SkillHandler)
public:
    static constexpr int kCombinationPosition = 13;
    static constexpr float kCombinationScale = 1.5f;
    static constexpr int kScatterMin = -11;  // whole-number offsets around the tank, -11 to 10
    static constexpr int kScatterEnd = 11;
    static constexpr float kDefaultHoleTime = 9;

    rs::Ref<rs::GameObject> PrefabDarkHole;  // its first child carries the hole's volume
    float GalaxyScale = 1;
    float AddGalaxyScale = 1;
    RS_FIELDS(RS_F(PrefabDarkHole), RS_F(GalaxyScale), RS_F(AddGalaxyScale))

    HandlerSkillDarkHole() { TimeEffect = kDefaultHoleTime; }

    // Casts one hole.
    void Spawnfx();
    static glm::vec3 Randompos(const glm::vec3& playerPos);

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine SpawnDarkHole();
    void ReadTiming();
};
