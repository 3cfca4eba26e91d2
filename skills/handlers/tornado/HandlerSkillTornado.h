#pragma once

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Releases a fan of whirlwinds 10 degrees apart around the tank's heading at once and then every
// cooldown; each drifts 10 units ahead and hurts what enters it until it vanishes.
class HandlerSkillTornado : public SkillHandler {
    RS_COMPONENT(HandlerSkillTornado, SkillHandler)
public:
    static constexpr int kCombinationPosition = 16;
    static constexpr float kDriftLength = 10;
    static constexpr float kDriftTime = 2;
    static constexpr float kMaxDriftDelay = 0.2f;

    rs::Ref<rs::GameObject> StormObject;  // the whirlwind; its first child is the moving part
    int NumberBullet = 0;
    int AddBullet = 2;
    float RotStep = 10;
    float TotalRot = 0;
    float RotPlayer = 0;
    float StartRot = 0;
    RS_FIELDS(RS_F(StormObject), RS_F(NumberBullet), RS_F(AddBullet), RS_F(RotStep), RS_F(TotalRot),
              RS_F(RotPlayer), RS_F(StartRot))

    // One cast: the whole fan.
    void SpawnStormInstant();
    // One whirlwind at the fan's next yaw.
    void SpawnStorm();

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine CastCycle();
    float ReadCooldown() const;
};
