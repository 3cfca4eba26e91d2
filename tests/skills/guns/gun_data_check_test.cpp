/*
 * Runs the data check on a copy of the shipped data, first untouched and then with one rule broken
 * at a time. A run returns 0 when the data passes and 1 when it does not, and the error text must
 * name the field at fault.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/DataCopyFixture.h"

namespace skills_test {
namespace {

using nlohmann::json;

class GunDataCheckTest : public test_support::DataCopyTest {};

TEST_F(GunDataCheckTest, TheShippedGunsPassAndEachBrokenRuleIsNamed) {
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("main guns: 7 guns, attack speed at most 0.56"), std::string::npos) << out.str();
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* named;
    };
    // The reference return type matters: without it the lambda would return a copy, and the edits
    // would never reach the document.
    const auto weapon = [](json& d) -> json& { return d["template"]["components"][0]["fields"]; };
    const Case cases[] = {
        {"Prefab_Corvex/Weapons/MachineGun.json", [&](json& d) { weapon(d)["cooldown"] = 0.07; },
         "AllWeapons[1].cooldown"},
        {"Prefab_Corvex/Weapons/Cannon.json", [&](json& d) { weapon(d)["reloadDuration"] = 1.2; },
         "AllWeapons[0].reloadDuration"},
        {"ListData/MyGameData.json", [](json& d) { d["listGameSkill"][4].erase("SkillObject"); },
         "listGameSkill[4].SkillObject"},
        {"Prefab_Corvex/Guns/HanderIce_Blast.json",
         [](json& d) { d["template"]["components"][0]["fields"]["CurrentSkillID"] = 1; },
         "listGameSkill[5].SkillObject"},
    };
    // Each file is restored before the next case, so one broken rule is present at a time. The
    // checks are EXPECTs, so a failed one still reaches the restore, and the last run confirms
    // that the data passes again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string original = Read(c.file);
        Edit(c.file, c.change);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
        Overwrite(c.file, original);
    }
    EXPECT_EQ(Run(), 0) << err.str();
}

}  // namespace
}  // namespace skills_test
