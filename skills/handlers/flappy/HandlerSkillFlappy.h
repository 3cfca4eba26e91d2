#pragma once

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Sends a flock of birds across the field along the x axis at once and then every cooldown;
// each bird pecks what it meets on its down-beats.
class HandlerSkillFlappy : public SkillHandler {
    RS_COMPONENT(HandlerSkillFlappy, SkillHandler)
public:
    static constexpr int kCombinationPosition = 9;
    static constexpr int kCombinationBirdsPerLevel = 2;
    static constexpr float kReleaseGap = 0.05f;
    static constexpr float kStartBehind = 8;  // birds start this far behind the tank on x
    static constexpr float kFlightLength = 19;
    static constexpr float kFlightTime = 4;
    static constexpr float kFlightHeight = 2;
    static constexpr float kLaneMin = -13;  // release lanes on z around the tank
    static constexpr float kLaneMax = 15;

    rs::Ref<rs::GameObject> FlappyBirdObj;  // the bird template; its first child carries the bird
    int BirdNumber = 0;
    int MaxBird = 3;
    int MaxReleaseBirdNumber = 3;
    RS_FIELDS(RS_F(FlappyBirdObj), RS_F(BirdNumber), RS_F(MaxBird), RS_F(MaxReleaseBirdNumber))

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine SkillCooldown(float time);
    rs::Routine BirdSpawn();
    float ReadCooldown() const;
};
