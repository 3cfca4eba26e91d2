/*
 * Verifies the authored chapter table and reports each departure from the rule to the
 * DataCheckReport. A static registration ties Check to the table's file name. Check walks the
 * chapters in order, compares titles and pictures with what StartMenu offers, and leaves the
 * rewards to CheckRewards. Except for an empty or unreadable table, a failure does not stop the
 * walk, so one run lists the problems of all chapters.
 */
#include "menu/chapters/ChapterTableCheck.h"

#include <algorithm>
#include <string>

#include "core/services/DataCheck.h"
#include "menu/chapters/ChapterTable.h"
#include "menu/chapters/StartMenu.h"
#include "menu/shell/MenuSceneCheck.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kRegistration(std::string(ChapterTable::kPath) + ".json",
                                            &ChapterTableCheck::Check);

constexpr const char* kRule = "chapters follow the table's authoring rule";

// Counts the pictures on the first StartMenu in the interface template. Without a template or a
// StartMenu the count is 0, and every LevelSpriteID then fails the range test.
size_t ChapterPictures() {
    const rs::GameObject* root = rs::Assets::LoadTemplate(MenuSceneCheck::kInterface);
    const std::vector<StartMenu*> screens =
        root ? root->GetComponentsInChildren<StartMenu>(true) : std::vector<StartMenu*>{};
    return screens.empty() ? 0 : screens[0]->ChapterSprite.size();
}

// The index counts from 0 and the amounts grow with it: index 4, chapter 5, must pay 3000 + 500 *
// 4 = 5000 coins, 50 + 5 * 4 = 70 gems and one keyvip. StartMenu::GenerateLevelInfo uses the same
// formulas, so change both together.
void CheckRewards(const ChapterInfo& chapter, int index, const std::string& file, const std::string& member,
                  DataCheckReport& report) {
    const struct {
        ERewardChapterType type;
        int value;
    } expected[] = {{ERewardChapterType::coins, 3000 + 500 * index},
                    {ERewardChapterType::gems, 50 + 5 * index},
                    {ERewardChapterType::keyvip, 1}};
    // Leaving here keeps the loop below from indexing past a shorter list.
    if (chapter.ListReward.size() != 3) {
        report.Fail(file, member + ".ListReward", kRule,
                    "holds " + std::to_string(chapter.ListReward.size()) + " rewards, not one per boss");
        return;
    }
    for (size_t j = 0; j < 3; ++j) {
        const RewardChapterInfo& reward = chapter.ListReward[j];
        if (reward.RewardType != expected[j].type || reward.RewardValue != expected[j].value) {
            report.Fail(file, member + ".ListReward[" + std::to_string(j) + "]", kRule,
                        "pays " + std::to_string(reward.RewardValue) + " of kind " +
                            std::to_string(static_cast<int>(reward.RewardType)) + ", not " +
                            std::to_string(expected[j].value) + " of kind " +
                            std::to_string(static_cast<int>(expected[j].type)));
        }
        // These flags are player progress. StartMenu copies the table into a new profile, so a
        // flag set here would reach every new player.
        if (reward.isAvaliable || reward.IsCollected) {
            report.Fail(file, member + ".ListReward[" + std::to_string(j) + "]", kRule,
                        "is authored as won or collected");
        }
    }
}

}  // namespace

void ChapterTableCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(ChapterTable::kPath) + ".json")).string();
    const ChapterTable* table = ChapterTable::Load();
    if (table == nullptr || table->ListChapterInfoData.empty()) {
        report.Fail(file, "ListChapterInfoData", kRule, "holds no chapter");
        return;
    }
    const size_t pictures = ChapterPictures();
    const std::vector<std::string>& names = StartMenu::chapterNames();
    for (size_t i = 0; i < table->ListChapterInfoData.size(); ++i) {
        const ChapterInfo& chapter = table->ListChapterInfoData[i];
        const std::string member = "ListChapterInfoData[" + std::to_string(i) + "]";
        if (chapter.chapterID != static_cast<int>(i) + 1) {
            report.Fail(file, member + ".chapterID", kRule,
                        "is " + std::to_string(chapter.chapterID) + ", not " + std::to_string(i + 1));
        }
        if (std::find(names.begin(), names.end(), chapter.ChapterName) == names.end()) {
            report.Fail(file, member + ".ChapterName", kRule,
                        "\"" + chapter.ChapterName + "\" is no chapter title");
        }
        // The sign is tested first because a negative id cast to size_t would become a huge
        // number.
        if (chapter.LevelSpriteID < 0 || static_cast<size_t>(chapter.LevelSpriteID) >= pictures) {
            report.Fail(file, member + ".LevelSpriteID", "every chapter has a picture",
                        std::to_string(chapter.LevelSpriteID) + " is not one of the chapter screen's " +
                            std::to_string(pictures) + " pictures");
        }
        CheckRewards(chapter, static_cast<int>(i), file, member, report);
    }
    report.Count("chapter table: " + std::to_string(table->ListChapterInfoData.size()) + " chapters");
}
