#pragma once

#include <vector>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Loaves let loose in the arena: levels 1 to 5 each release one more, flying and bouncing for the
// rest of the run; levels raise the damage, and two of them the speed kept after a bounce.
class HandlerSkillBread : public SkillHandler {
    RS_COMPONENT(HandlerSkillBread, SkillHandler)
public:
    std::vector<rs::Ref<rs::GameObject>> Chillbreads;  // hidden until released; the first gives the height
    float LevelSpeed = 0;
    RS_FIELDS(RS_F(Chillbreads), RS_F(LevelSpeed))

    float GetLevelSpeed() const { return LevelSpeed; }

protected:
    void ApplyLevel(int level) override;

private:
    void ReleaseLoaf(size_t index);
};
