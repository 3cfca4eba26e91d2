#pragma once

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Drops a bomb where the tank stands at a fixed interval for the whole run; each bomb blasts
// after its fuse and hurts what its blast volume touches.
class HandlerSkillBomb : public SkillHandler {
    RS_COMPONENT(HandlerSkillBomb, SkillHandler)
public:
    static constexpr int kCombinationPosition = 8;

    rs::Ref<rs::GameObject> bombObj;  // the bomb template
    float BombScale = 1;              // handed to each bomb at its drop
    RS_FIELDS(RS_F(bombObj), RS_F(BombScale))

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;
    void OnHandlerEnable() override;
    void OnHandlerDisable() override;

private:
    rs::Routine SpawnBomb();
};
