#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

namespace rs {
class GameObject;
}

// The rules of the boss, behaviour-enemy and boss-hazard template lists: every entry builds and is
// a unit (or a hazard); a charging boss's rush stage holds its 1 s wind-up; a boss that moves
// itself has no chase of its own; and every hazard, effect and marker, all spawned to stay out,
// carries a way back to the pool; every boss the wave tables fight is on the boss list.
class BossTemplateCheck {
public:
    static void CheckBosses(DataCheckReport& report);
    static void CheckBehaviourEnemies(DataCheckReport& report);
    static void CheckHazards(DataCheckReport& report);

private:
    using EntryRule = void (*)(const rs::GameObject& root, const std::string& file, const std::string& member,
                               DataCheckReport& report);
    static void CheckTableBossesListed(DataCheckReport& report);
    static void CheckList(const std::string& resourcePath, const char* what, EntryRule rule,
                          DataCheckReport& report);
    static void UnitRule(const rs::GameObject& root, const std::string& file, const std::string& member,
                         DataCheckReport& report);
    static void BossRule(const rs::GameObject& root, const std::string& file, const std::string& member,
                         DataCheckReport& report);
    static void HazardRule(const rs::GameObject& root, const std::string& file, const std::string& member,
                           DataCheckReport& report);
};
