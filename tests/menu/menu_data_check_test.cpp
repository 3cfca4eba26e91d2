/*
 * Runs the data check twice over: first on the shipped data, expecting 0 and two summary lines,
 * then once for each row of a table that breaks a single file, expecting 1 and an error text
 * naming the broken member. A row reads the file, changes it, unloads the assets, runs the check
 * and writes the old text back. Because of that last step each row starts from good data, and its
 * error can come only from its own change.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/DataCopyFixture.h"

namespace menu_test {
namespace {

using MenuDataCheckTest = test_support::DataCopyTest;

TEST_F(MenuDataCheckTest, TheShippedMenuDataPasses) {
    EXPECT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("chapter table: 20 chapters"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("menu interface: 5 tabs"), std::string::npos) << out.str();
}

TEST_F(MenuDataCheckTest, EachBrokenRuleIsNamedByFileAndMember) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        // Searched for as a substring of the error output, so it may be a member path or just a
        // key.
        const char* named;
    };
    const Case cases[] = {
        {"ListData/ChapterTable.json",
         [](nlohmann::json& table) { table["ListChapterInfoData"][4]["LevelSpriteID"] = 99; },
         "ListChapterInfoData[4].LevelSpriteID"},
        {"ListData/ChapterTable.json",
         [](nlohmann::json& table) { table["ListChapterInfoData"][2]["ListReward"][1]["RewardValue"] = 1; },
         "ListChapterInfoData[2].ListReward[1]"},
        {"ListData/ChapterTable.json",
         [](nlohmann::json& table) { table["ListChapterInfoData"][0]["ChapterName"] = "Somewhere"; },
         "ListChapterInfoData[0].ChapterName"},
        {"Scenes/MainMenu/Interface.json",
         [](nlohmann::json& scene) {
             // The shell is reached by position, so reordering children or components in
             // Interface.json sends this edit to another object.
             nlohmann::json& shell = scene["template"]["children"][1]["components"][2]["fields"];
             // Shortens ListButtonActive, yet the error is expected under ListScene, the other
             // list.
             shell["ListButtonActive"].erase(4);
         },
         "ListScene"},
        {"Scenes/MainMenu/Interface.json",
         [](nlohmann::json& scene) {
             scene["template"]["children"][1]["components"][2]["fields"]["BackScene"] = "Nowhere";
         },
         "BackScene"},
        {"Prefab_Menu/ChapterReward.json",
         [](nlohmann::json& reward) {
             reward["template"]["components"][3]["fields"]["FrameSprite"][2] = "nothing";
         },
         "RewardItemPrefab.FrameSprite[2]"},
        {"localisation/menu.csv", {}, "Menu_Play"},
        {"Scenes/MainMenu/Settings.json",
         [](nlohmann::json& part) {
             part["template"]["components"][3]["fields"]["ListAvataSprite"][3] = "nobody";
         },
         "ListAvataSprite[3]"},
        {"Scenes/MainMenu/Settings.json",
         [](nlohmann::json& part) {
             part["template"]["components"][3]["fields"]["CommunityAddress"] = "file:///etc/passwd";
         },
         "CommunityAddress"},
        {"Scenes/MainMenu/Settings.json",
         [](nlohmann::json& part) { part["template"]["components"][3]["fields"].erase("LangItemPrefab"); },
         "LangItemPrefab"},
    };
    for (const Case& c : cases) {
        const std::string original = Read(c.file);
        // An empty std::function tests false, which sends the CSV row to the text branch; the
        // other rows carry a JSON change.
        if (c.change) {
            Edit(c.file, c.change);
        } else {
            std::string text = original;
            // The leading line break ties the match to the start of a row, and adding 1 steps past
            // it to the key. The row must exist and must not be the first line.
            const size_t row = text.find("\nMenu_Play,") + 1;
            // The length takes in the closing line break, so no blank row is left: a row from 10
            // with its break at 25 loses 25 + 1 - 10 = 16 characters.
            text.erase(row, text.find('\n', row) + 1 - row);
            Overwrite(c.file, text);
        }
        rs::Assets::UnloadAll();
        EXPECT_EQ(Run(), 1) << c.named;
        EXPECT_NE(err.str().find(c.named), std::string::npos) << c.named << "\n" << err.str();
        // Reached even when an expectation above fails, since EXPECT macros do not leave the test.
        Overwrite(c.file, original);
        rs::Assets::UnloadAll();
    }
}

}  // namespace
}  // namespace menu_test
