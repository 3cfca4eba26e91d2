#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// A house on the battlefield that scatters experience orbs around itself at every cooldown
// during a fight, and rests between waves. It deals no damage.
class HandlerSkillEHouse : public SkillHandler {
    RS_COMPONENT(HandlerSkillEHouse, SkillHandler)
public:
    static constexpr int kCombinationPosition = 10;
    static constexpr float kHouseDelay = 0.3f;
    static constexpr float kRingRadius = 4;
    static constexpr float kSpread = 1;
    static constexpr float kGrowTime = 0.5f;
    static constexpr int kHeartRolls = 100;
    static constexpr int kHeartUpTo = 10;  // rolls of 10 or less leave a heart: 11 in 100
    static constexpr float kHeartHeal = 0.25f;

    rs::Ref<rs::GameObject> HouseEnegy;
    rs::Ref<rs::GameObject> FxStopSpawn;  // shown while the house rests
    rs::Ref<rs::GameObject> ObjExp;       // the experience orb template
    rs::Ref<rs::GameObject> ObjHP;        // the heart template
    int maxExp = 1;
    bool SpawnReady = true;
    glm::vec3 SpawnPos{12.8f, 0.1f, 0};
    RS_FIELDS(RS_F(HouseEnegy), RS_F(FxStopSpawn), RS_F(ObjExp), RS_F(ObjHP), RS_F(maxExp), RS_F(SpawnReady),
              RS_F(SpawnPos))

    void startSpawn();
    void StopSpawn();
    // Called by the house's own timeline.
    void SpawnEHouseSound();
    static glm::vec3 RandomPointOnCircleEdge(float radius, const glm::vec3& CenterPos);

protected:
    void Awake() override;
    void ApplyLevel(int level) override;
    void BeginCycle() override;
    void OnHandlerEnable() override;
    void OnHandlerDisable() override;

private:
    rs::Routine WaitSpawnExp(float time);
    rs::Routine SpawnHouse();
    void SpawnExp();
    void CheckSpawnHP();
    rs::GameObject* SpawnPickup(rs::GameObject* pickup) const;
    glm::vec3 PickupPosition() const;
    float ReadCooldown() const;
};
