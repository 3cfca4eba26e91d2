#pragma once

#include <string_view>

// The permanent skill tree's abilities, in the order the profile's ListLevelSkillTree keeps their
// levels and the run set-up turns them into bonuses.
enum class ESkillTree {
    Revive = 0,
    Damage = 1,
    AttackSpeed = 2,
    Hp = 3,
    HpRegen = 4,
    CritChance = 5,
    CritDamage = 6,
    MoveSpeed = 7,
    Lucky = 8,
    Rerool = 9,
};

inline constexpr int kSkillTreeCount = 10;

// The highest level an ability can reach; 0 for an id that names no ability.
int CheckMaxLevelSkillTree(int skillID);
// The ability's name as the enumeration writes it ("AttackSpeed"); empty for an id outside it.
std::string_view SkillTreeName(int skillID);
