#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// A healing zone at a fixed spot of the arena: while a wave is fought, the tank regains a share
// of its base hit points each time the zone registers it; between waves the zone rests.
class HandlerSkillHeal : public SkillHandler {
    RS_COMPONENT(HandlerSkillHeal, SkillHandler)
public:
    static constexpr int kCombinationPosition = 15;
    static constexpr float kCombinationFactor = 2;
    static constexpr float kSpawnDelay = 1;
    static constexpr float kStartPercent = 0.01f;
    static constexpr glm::vec3 kZonePosition{-12.8f, 0, 0};

    rs::Ref<rs::GameObject> HealZoneObj;  // its first child carries the zone's volume
    float HealPercent = kStartPercent;
    bool SpawnReady = true;
    RS_FIELDS(RS_F(HealZoneObj), RS_F(HealPercent), RS_F(SpawnReady))

    // Heals the tank once, while the zone is ready.
    void HealPlayer(Corvex::UnitPlayer* unitPlayer);
    void startSpawn();
    void StopSpawn();

protected:
    void ApplyLevel(int level) override;
    void OnHandlerEnable() override;
    void OnHandlerDisable() override;

private:
    rs::Routine SpawnZone();
};
