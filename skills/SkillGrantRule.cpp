/*
 * Tests the skill's level first, then the room in the group of its own type.
 */
#include "skills/SkillGrantRule.h"

#include <algorithm>

#include "core/services/GameSkill.h"
#include "skills/SelectSkillControler.h"

bool SkillGrantRule::CanGrant(const GameSkill& skill, const SelectSkillControler& offer) {
    // With a top level of 6, level 5 passes and level 6 is refused.
    if (skill.SkillLevel > GameSkill::kMaxLevel - 1) {
        return false;
    }
    const auto full = [&skill](const std::vector<GameSkill*>& group) {
        const bool holds = std::any_of(group.begin(), group.end(),
                                       [&skill](const GameSkill* s) { return s->SkillID == skill.SkillID; });
        // A skill already held needs no new slot, so a full group does not block it.
        return static_cast<int>(group.size()) >= SelectSkillControler::kGroupSlots && !holds;
    };
    if (skill.skillType == EGameSkillType::BuffSkill && full(offer.SelectedbuffSKill)) {
        return false;
    }
    // Skills of other types are bound by the level test alone.
    return !(skill.skillType == EGameSkillType::ActiveSkill && full(offer.SelectedActiveSKill));
}
