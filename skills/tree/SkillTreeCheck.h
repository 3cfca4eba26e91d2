#pragma once

#include "core/services/DataCheckReport.h"

// The data check of the skill-tree screen's template and of its ability descriptions.
class SkillTreeCheck {
public:
    static constexpr const char* kScreen = "Prefab_Menu/SkillTree";
    static constexpr const char* kTerms = "localisation/skill_tree.csv";
    static constexpr const char* kLevelMark = "{[Num]}";

    static void CheckScreen(DataCheckReport& report);
    static void CheckTerms(DataCheckReport& report);
};
