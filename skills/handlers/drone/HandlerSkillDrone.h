#pragma once

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// A drone riding with the tank that swings a light blade around itself on a fixed rhythm; the
// handler keeps the level's damage and the blade's size.
class HandlerSkillDrone : public SkillHandler {
    RS_COMPONENT(HandlerSkillDrone, SkillHandler)
public:
    static constexpr int kCombinationPosition = 3;
    static constexpr float kCombinationScale = 1;
    static constexpr float kSpawnDelay = 0.3f;

    rs::Ref<rs::GameObject> DronePrefab;  // the drone body; its first child carries the blade
    float DroneScale = 1;
    RS_FIELDS(RS_F(DronePrefab), RS_F(DroneScale))

    // The blade's length and width factor, read at every attack.
    float GetScale() const;

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine SpawnDrone();
};
