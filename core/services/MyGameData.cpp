/*
 * Fetches the game database asset and scans it for skills; a found pointer dies when listGameSkill
 * reallocates.
 */
#include "core/services/MyGameData.h"

#include "platform/data/Assets.h"

MyGameData* MyGameData::Load() {
    return rs::Assets::Load<MyGameData>(kPath);
}

GameSkill* MyGameData::FindSkill(int skillID) {
    GameSkill* found = nullptr;
    for (GameSkill& skill : listGameSkill) {
        if (skill.SkillID == skillID) {
            found = &skill;
        }
    }
    return found;
}
