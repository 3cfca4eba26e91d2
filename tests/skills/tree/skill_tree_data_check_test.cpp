/*
 * Runs the data check on the shipped screens and then on edited data, and tests how descriptions
 * receive a level. Each broken case changes one file, expects exit status 1 with a matching
 * report, and puts the file back before the next case. The last test loads its own description
 * table and compares the English and Arabic results of DetailText.
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Localization.h"
#include "skills/tree/SkillTreeControler.h"
#include "support/DataCopyFixture.h"

namespace skills_test {
namespace {

using nlohmann::json;

// Adds a search through the check's error output to the data-copy fixture.
class SkillTreeDataCheckTest : public test_support::DataCopyTest {
protected:
    // True when one single line starts with the file's data check prefix and also contains all the
    // pieces. Pieces spread over several lines do not count, so a member reported under the wrong
    // rule is not accepted.
    bool Reported(const std::string& file, const std::vector<std::string>& pieces) const {
        std::istringstream lines(err.str());
        for (std::string line; std::getline(lines, line);) {
            bool all = line.find("data check: " + File(file).string() + ": ") == 0;
            for (const std::string& piece : pieces) {
                all = all && line.find(piece) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SkillTreeDataCheckTest, TheShippedScreensPassWithTheirCounts) {
    EXPECT_EQ(Run(), 0) << err.str();
    for (const char* count :
         {"Prefab_Menu/SkillTree: 10 cells", "localisation/skill_tree.csv: 10 ability descriptions",
          "Scenes/MainGame/EmojiBubble: 5 faces"}) {
        EXPECT_NE(out.str().find(count), std::string::npos) << count << "\n" << out.str();
    }
}

// A case gives either a change to the parsed JSON or a replacement text. The member, detail and
// rule are what the report must then contain.
TEST_F(SkillTreeDataCheckTest, EachBrokenRuleNamesTheFileTheMemberAndTheRule) {
    struct Case {
        const char* file;
        std::function<void(json&)> change;  // null: the text replaces the file
        const char* text;
        const char* member;
        const char* detail;
        const char* rule;
    };
    // Returns a reference, so an edit through it changes the document itself.
    const auto fields = [](json& document) -> json& {
        return document["template"]["components"][1]["fields"];
    };
    // The cell template moved under the first cell position, every path to it following.
    const auto moveCellUnderPos0 = [](json& d) {
        json& children = d["template"]["children"];
        // The cell is copied before the erase, which would otherwise destroy it. The first cell
        // position is inside children[0], so removing index 1 does not shift it.
        json cell = children[1];
        children.erase(1);
        children[0]["children"][0]["children"] = json::array({cell});
        std::string text = d.dump();
        for (size_t at = text.find("\"CellTemplate"); at != std::string::npos;
             at = text.find("\"CellTemplate", at + 20)) {
            // The object's own name must stay as it is, and just the paths that lead to it get the
            // prefix: CellTemplate/X becomes Cells/Pos0/CellTemplate/X. Two spellings are compared
            // because JSON may or may not have a space after the colon.
            if (text.compare(at - 8, 8, "\"name\": ") != 0 && text.compare(at - 7, 7, "\"name\":") != 0) {
                text.insert(at + 1, "Cells/Pos0/");
            }
        }
        d = json::parse(text);
    };
    // The first CSV row stops after TankAbility_1, so TankAbility_2 is the one reported as having
    // no English text. In the second, the Arabic text of TankAbility_1 has the placeholder in its
    // ordinary order, where the check wants the mirrored one.
    const std::vector<Case> cases = {
        {"Prefab_Menu/SkillTree.json", [&](json& d) { fields(d)["ListSkillSprite"][3] = "nope"; }, nullptr,
         "ListSkillSprite[3]", "names \"nope\", which the atlas lacks", "every icon is in the atlas"},
        {"Prefab_Menu/SkillTree.json", [&](json& d) { fields(d)["ListSkillPos"].erase(9); }, nullptr,
         "ListSkillPos", "holds 9 positions, not 10",
         "the screen has a cell position and an icon per ability"},
        {"Prefab_Menu/SkillTree.json", moveCellUnderPos0, nullptr, "_skillTreeItem",
         "sits under a cell position, whose children every rebuild destroys",
         "the cell template outlives a rebuild"},
        {"Prefab_Menu/SkillTree.json", [&](json& d) { fields(d).erase("PopupDetailSkill"); }, nullptr,
         "PopupDetailSkill", "needs a name text, a description text and an icon",
         "the screen's parts are in place"},
        {"localisation/skill_tree.csv", nullptr, "Key,English [en]\nTankAbility_1,Revive {[Num]}\n",
         "TankAbility_2", "has no English text", "every ability description shows its level"},
        {"localisation/skill_tree.csv", nullptr,
         "Key,English [en],Arabic [ar]\nTankAbility_1,Revive {[Num]},x {[Num]}\nTankAbility_2,Damage "
         "{[Num]},\n"
         "TankAbility_3,A {[Num]},\nTankAbility_4,H {[Num]},\nTankAbility_5,R {[Num]},\nTankAbility_6,C "
         "{[Num]},\n"
         "TankAbility_7,D {[Num]},\nTankAbility_8,M {[Num]},\nTankAbility_9,L {[Num]},\nTankAbility_10,R "
         "{[Num]},\n",
         "TankAbility_1", "has no }.]muN[{ in Arabic", "every ability description shows its level"},
        {"Scenes/MainGame/EmojiBubble.json",
         [](json& d) { d["template"]["children"][0]["components"][2]["fields"]["ListAvataSprite"].erase(4); },
         nullptr, "ListAvataSprite", "holds 4 sprites, fewer than 5", "every face has a sprite"},
        {"Scenes/MainGame/EmojiBubble.json",
         [](json& d) {
             d["template"]["children"][0]["components"][2]["fields"]["ListAvataSprite"][1] = "face_X";
         },
         nullptr, "ListAvataSprite[1]", "names \"face_X\", which the atlas lacks",
         "every face is in the atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.member + " " + c.detail);
        // Kept so that the file can be restored after the run. Without that, later cases would
        // also see this case's damage, and the final run could not return 0.
        const std::string original = Read(c.file);
        if (c.change) {
            Edit(c.file, c.change);
        } else {
            Overwrite(c.file, c.text);
        }
        EXPECT_EQ(Run(), 1) << out.str();
        // Member and detail are joined into one piece, so they must stand next to each other in
        // the report, while the rule may appear elsewhere on the same line.
        EXPECT_TRUE(Reported(c.file, {std::string(c.member) + " " + c.detail, c.rule})) << err.str();
        Overwrite(c.file, original);
    }
    EXPECT_EQ(Run(), 0) << "every file restored\n" << err.str();
}

}  // namespace
}  // namespace skills_test

namespace skills_test {
namespace {

// An Arabic description written with the mirrored placeholder gets the level in its place; other
// languages use the named parameter.
TEST_F(SkillTreeDataCheckTest, EachLanguageGetsTheLevelInItsOwnPlaceholder) {
    Overwrite("localisation/skill_tree.csv",
              "Key,English [en],Arabic [ar]\nTankAbility_2,Damage +{[Num]}%,}.]muN[{ damage\n");
    // The table has to be read again after the file is overwritten. Ability id 1 then finds
    // TankAbility_2, and level 7 gives Damage +7% in English and 7 damage in Arabic.
    rs::Localization::Reload();
    ASSERT_TRUE(rs::Localization::SetLanguage("English"));
    EXPECT_EQ(SkillTreeControler::DetailText(1, 7), "Damage +7%");
    ASSERT_TRUE(rs::Localization::SetLanguage("Arabic"));
    EXPECT_EQ(SkillTreeControler::DetailText(1, 7), "7 damage");
    // Language and data directory are global settings that outlast this test, so both are set
    // back. The directory has to change before the reload, or the edited table would be read once
    // more.
    ASSERT_TRUE(rs::Localization::SetLanguage("English"));
    rs::Paths::SetDataDir(shipped);
    rs::Localization::Reload();
}

}  // namespace
}  // namespace skills_test
