/*
 * Runs the data check on a copy of the shipped data, breaking one rule at a time and looking for
 * the record's name in the report. Each case pairs an edit with the text pieces the report must
 * contain. The untouched copy has to pass first, and the copy is restored before every edit, so a
 * failure can come from that edit alone.
 */
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/DataCopyFixture.h"

namespace skills_test {
namespace {

using nlohmann::json;

constexpr const char* kDatabase = "ListData/MyGameData.json";
constexpr const char* kOfferPart = "Scenes/MainGame/SkillOffer.json";

// The offer controller's fields in the run scene's skill part.
json* ControllerFields(json& node) {
    // Searches depth first, a node's own components before its children, and stops at the first
    // match. The pointer leads into the document passed in, so writing through it edits that
    // document. It is null when no controller is found, and the edits below dereference it
    // unchecked, so the part must hold one.
    if (node.contains("components")) {
        for (json& component : node["components"]) {
            if (component["type"] == "SelectSkillControler") {
                return &component["fields"];
            }
        }
    }
    if (node.contains("children")) {
        for (json& child : node["children"]) {
            if (json* found = ControllerFields(child)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The edits are lambdas that reach the fixture through a SkillDataCheckTest reference. Protected
// members of the base could not be called that way, so these are made public here.
class SkillDataCheckTest : public test_support::DataCopyTest {
public:
    using DataCopyTest::Edit;
    using DataCopyTest::Overwrite;
    using DataCopyTest::Read;
};

TEST_F(SkillDataCheckTest, EachBrokenRuleFailsNamingTheRecord) {
    struct Case {
        const char* name;
        std::function<void(SkillDataCheckTest&)> breakIt;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"a first-offer gun",
         [](SkillDataCheckTest& t) {
             // Skill 3 exists but is a gun, so this tests the ready-list rule; the next case uses
             // 99 to test an id with no record.
             t.Edit(kOfferPart,
                    [](json& part) { (*ControllerFields(part["template"]))["ListFirstPlayerSkill"][1] = 3; });
         },
         {kOfferPart, "ListFirstPlayerSkill[1]", "skill 3 (Laser Blaster)", "ready list"}},
        {"a first-offer skill no record has",
         [](SkillDataCheckTest& t) {
             t.Edit(kOfferPart, [](json& part) {
                 (*ControllerFields(part["template"]))["ListFirstPlayerSkill"][0] = 99;
             });
         },
         {"ListFirstPlayerSkill[0]", "skill 99, which no record has"}},
        {"a gun out of place",
         [](SkillDataCheckTest& t) {
             // The swap puts a skill that is not a gun at position 2, inside the range 0 to 6 kept
             // for guns, without adding or losing a record.
             t.Edit(kDatabase,
                    [](json& data) { std::swap(data["listGameSkill"][2], data["listGameSkill"][9]); });
         },
         {kDatabase, "listGameSkill[2].skillType", "main guns at positions 0 to 6"}},
        {"a repeated id",
         [](SkillDataCheckTest& t) {
             t.Edit(kDatabase, [](json& data) { data["listGameSkill"][20]["SkillID"] = 8; });
         },
         {"listGameSkill[20].SkillID", "repeats the id 8"}},
        {"too few combinations",
         [](SkillDataCheckTest& t) {
             // Erasing index 16 takes the last of 17 combinations, which leaves the 16 named in
             // the message.
             t.Edit(kDatabase, [](json& data) { data["ListCombineSkills"].erase(16); });
         },
         {"ListCombineSkills", "holds only 16"}},
        {"a combination id off its position",
         [](SkillDataCheckTest& t) {
             t.Edit(kDatabase, [](json& data) { data["ListCombineSkills"][4]["CombineID"] = 5; });
         },
         {"ListCombineSkills[4].CombineID", "id is its position"}},
        {"a skill's template serving another skill",
         [](SkillDataCheckTest& t) {
             t.Edit(kDatabase, [](json& data) {
                 // The template named here is a real one but its handler serves another skill, so
                 // the check must compare ids and not just find a handler. One bad record of 34
                 // gives the 33 in the summary.
                 data["listGameSkill"][21]["SkillObject"]["asset"] = "Prefab_Corvex/Skills/Drone";
             });
         },
         {"listGameSkill[21].SkillObject", "no handler of skill 21 (Bread)",
          "skill templates: 33 of 34 records carry their handler"}},
        {"a skill record without its template",
         [](SkillDataCheckTest& t) {
             t.Edit(kDatabase, [](json& data) { data["listGameSkill"][21].erase("SkillObject"); });
         },
         {"listGameSkill[21].SkillObject", "names no template for skill 21 (Bread)",
          "skill templates: 33 of 34 records carry their handler"}},
        {"a missing level text",
         [](SkillDataCheckTest& t) {
             std::string csv = t.Read("localisation/skills.csv");
             const size_t at = csv.find("GameSkillTxt_0705,");
             // Removes the whole row: the count runs from the key to the line break and one
             // further, so no blank line is left behind.
             csv.erase(at, csv.find('\n', at) - at + 1);
             t.Overwrite("localisation/skills.csv", csv);
         },
         {"GameSkillTxt_0705", "has no English text"}},
    };
    // If the unedited copy failed, every case below would return 1 whatever its edit did.
    ASSERT_EQ(Run(), 0) << err.str();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh copy the edits would pile up, and a message left by an earlier case
        // could satisfy a later one.
        std::filesystem::remove_all(File(""));
        std::filesystem::copy(shipped, File(""), std::filesystem::copy_options::recursive);
        c.breakIt(*this);
        EXPECT_EQ(Run(), 1);
        for (const std::string& piece : c.named) {
            // Both streams are searched, so a case need not know which of them carries the errors
            // and which the summary.
            EXPECT_NE((err.str() + out.str()).find(piece), std::string::npos) << piece << "\n" << err.str();
        }
    }
}

}  // namespace
}  // namespace skills_test
