/*
 * Answers the highest level and the name of a skill tree ability from one table indexed by skill
 * id.
 */
#include "core/services/ESkillTree.h"

#include <array>

namespace {

struct SkillTreeRow {
    std::string_view name;
    int maxLevel;
};

// Row n serves skill id n, so the rows must keep the enumeration's order: id 8 gives "Lucky" and
// 20.
constexpr std::array<SkillTreeRow, kSkillTreeCount> kRows = {{
    {"Revive", 1},
    {"Damage", 40},
    {"AttackSpeed", 40},
    {"Hp", 40},
    {"HpRegen", 40},
    {"CritChance", 40},
    {"CritDamage", 40},
    {"MoveSpeed", 40},
    {"Lucky", 20},
    {"Rerool", 2},
}};

bool Known(int skillID) {
    return skillID >= 0 && skillID < kSkillTreeCount;
}

}  // namespace

int CheckMaxLevelSkillTree(int skillID) {
    return Known(skillID) ? kRows[static_cast<size_t>(skillID)].maxLevel : 0;
}

std::string_view SkillTreeName(int skillID) {
    return Known(skillID) ? kRows[static_cast<size_t>(skillID)].name : std::string_view();
}
