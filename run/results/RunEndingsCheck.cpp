/*
 * Checks that the data behind the run's endings, story and special modes is complete, and reports
 * each gap it finds. A static registration hands Check to the data check, which reloads the terms
 * and then runs four independent parts. The story, mode and result parts each load a scene
 * template, take its controller through ComponentOf and stop early if there is none. Other
 * failures are only recorded, so one pass can report several.
 */
#include "run/results/RunEndingsCheck.h"

#include "core/framework/UnitAI.h"
#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/modes/NoelGiftInfo.h"
#include "run/modes/SpawnOtherModeControl.h"
#include "run/results/VictoryPopupControl.h"
#include "run/story/StoryControl.h"

namespace {

const std::string kTermsFile = "localisation/run_endings.csv";
const std::string kStoryTemplate = "Scenes/MainGame/Story";
const std::string kModesTemplate = "Scenes/MainGame/OtherModes";
const std::string kResultsTemplate = "Scenes/MainGame/Results";
constexpr size_t kDialogues = 2;
constexpr size_t kMinDuelTanks = 4;

// Runs during static initialisation and reads kTermsFile, so it has to stay below that string in
// this file.
const DataCheck::Registration kRegistration(kTermsFile, &RunEndingsCheck::Check);

// A term and the parameter its text must carry, if any.
struct UsedTerm {
    const char* term;
    const char* parameter;
};
// A parameter is the placeholder as written in the text. Its inner name must match the one
// VictoryPopupControl passes to Localization::Get, such as TotalNum for Txt_TotalKill, so rename
// both together.
const UsedTerm kUsedTerms[] = {
    {"Emoji_Help", nullptr},    {"Txt_TotalKill", "{[TotalNum]}"}, {"Txt_SurviveTime", "{[TimeNum]}"},
    {"Txt_completed", nullptr}, {"Txt_Collect", nullptr},          {"Txt_Start", nullptr},
};

// Loads a template and returns its controller, or reports a failure and returns null, so callers
// can simply leave. The type text and T must name the same class, because the component is looked
// up by the text and then cast to T.
template <class T>
const T* ComponentOf(const std::string& path, DataCheckReport& report, const char* type) {
    const rs::GameObject* root = rs::Assets::LoadTemplate(path);
    const auto* component = root ? dynamic_cast<const T*>(rs::Assets::FindComponent(*root, type)) : nullptr;
    if (component == nullptr) {
        // The detail tells a template that did not load ("cannot be built") from one that loaded
        // without the component ("has none").
        report.Fail(DataCheckReport::FileOf(path), type, "the run scene part carries its controller",
                    root ? "has none" : "cannot be built");
    }
    return component;
}

}  // namespace

void RunEndingsCheck::Check(DataCheckReport& report) {
    // The term and story checks both read English texts, so the reload has to come before them.
    rs::Localization::ReloadTerms();
    CheckTerms((rs::Paths::dataDir() / kTermsFile).string(), report);
    CheckStory(report);
    CheckModes(report);
    CheckResults(report);
    // The count is the size of the term table, 6 at present, and is reported whether or not checks
    // failed. Story lines are not part of it.
    report.Count(kTermsFile + ": " + std::to_string(std::size(kUsedTerms)) +
                 " result and story terms checked");
}

void RunEndingsCheck::CheckTerms(const std::string& file, DataCheckReport& report) {
    for (const UsedTerm& used : kUsedTerms) {
        const std::string text = rs::Localization::TextIn(used.term, "en");
        // A missing text gives one failure only; the placeholder is looked for just in texts that
        // exist.
        if (text.empty()) {
            report.Fail(file, used.term, "every term the results and story show has an English text",
                        "has none");
        } else if (used.parameter != nullptr && text.find(used.parameter) == std::string::npos) {
            report.Fail(file, used.term, "a result label shows its number",
                        std::string("lacks ") + used.parameter);
        }
    }
}

void RunEndingsCheck::CheckStory(DataCheckReport& report) {
    const StoryControl* story = ComponentOf<StoryControl>(kStoryTemplate, report, "StoryControl");
    if (story == nullptr) {
        return;
    }
    const std::string file = DataCheckReport::FileOf(kStoryTemplate);
    // Too few dialogues is reported without returning, so those that are there still get checked
    // below.
    if (story->CharStory.size() < kDialogues) {
        report.Fail(file, "StoryControl.CharStory",
                    "the first run and the wave after it each have a dialogue",
                    "holds " + std::to_string(story->CharStory.size()));
    }
    for (size_t n = 0; n < story->CharStory.size(); ++n) {
        const StoryObject& dialogue = story->CharStory[n];
        const std::string member = "StoryControl.CharStory[" + std::to_string(n) + "]";
        if (dialogue.ListCharTxt.empty()) {
            report.Fail(file, member + ".ListCharTxt", "a dialogue has a line", "is empty");
        }
        for (size_t line = 0; line < dialogue.ListCharTxt.size(); ++line) {
            // The key comes from StoryControl's own LineKey and the template's BaseLangStory, so a
            // change to the key format there carries over to this check.
            const std::string key =
                StoryControl::LineKey(story->BaseLangStory, static_cast<int>(n), static_cast<int>(line));
            if (rs::Localization::TextIn(key, "en").empty()) {
                report.Fail(file, member, "every line of a dialogue has its English text", key + " has none");
            }
        }
    }
}

void RunEndingsCheck::CheckModes(DataCheckReport& report) {
    const SpawnOtherModeControl* modes =
        ComponentOf<SpawnOtherModeControl>(kModesTemplate, report, "SpawnOtherModeControl");
    if (modes == nullptr) {
        return;
    }
    const std::string file = DataCheckReport::FileOf(kModesTemplate);
    // Three tanks fail here, four pass; the tanks present are checked one by one either way.
    if (modes->DuelTankEnemy.size() < kMinDuelTanks) {
        report.Fail(file, "SpawnOtherModeControl.DuelTankEnemy", "a duel draws among four tanks at least",
                    "holds " + std::to_string(modes->DuelTankEnemy.size()));
    }
    for (size_t i = 0; i < modes->DuelTankEnemy.size(); ++i) {
        const rs::GameObject* tank = modes->DuelTankEnemy[i].get();
        const auto* unit =
            tank ? dynamic_cast<const Corvex::UnitAI*>(rs::Assets::FindComponent(*tank, "UnitAI")) : nullptr;
        // A null entry, an object without a UnitAI and a unit not marked as boss all fail; the
        // detail separates the last case from the first two.
        if (unit == nullptr || !unit->isBoss) {
            report.Fail(file, "SpawnOtherModeControl.DuelTankEnemy[" + std::to_string(i) + "]",
                        "a duel tank is an enemy unit marked as a boss, so its bar shows",
                        unit ? "is not a boss" : "is no enemy unit");
        }
    }
    // The count must match exactly, so a surplus avatar fails just as a missing one does.
    if (modes->ListDuelAvataSprite.size() != SpawnOtherModeControl::kAvatarCount) {
        report.Fail(file, "SpawnOtherModeControl.ListDuelAvataSprite", "one avatar per avatar id",
                    "holds " + std::to_string(modes->ListDuelAvataSprite.size()));
    }
    for (const std::string& avatar : modes->ListDuelAvataSprite) {
        if (rs::SpriteAtlas::Find(avatar) == nullptr) {
            report.Fail(file, "SpawnOtherModeControl.ListDuelAvataSprite", "avatars are atlas pictures",
                        "\"" + avatar + "\" is not in the atlas");
        }
    }
    // The null test comes first, so the component lookups run only on a gift that exists. Both
    // components must be on the same object.
    const rs::GameObject* gift = modes->GiftEnemy.get();
    if (gift == nullptr || rs::Assets::FindComponent(*gift, "UnitAI") == nullptr ||
        rs::Assets::FindComponent(*gift, "NoelGiftInfo") == nullptr) {
        report.Fail(file, "SpawnOtherModeControl.GiftEnemy",
                    "the seasonal gift is an enemy unit with its gift marker", "is not");
    }
    if (!modes->PineTreeObj) {
        report.Fail(file, "SpawnOtherModeControl.PineTreeObj", "the seasonal event has its tree",
                    "is missing");
    }
}

void RunEndingsCheck::CheckResults(DataCheckReport& report) {
    const VictoryPopupControl* results =
        ComponentOf<VictoryPopupControl>(kResultsTemplate, report, "VictoryPopupControl");
    if (results == nullptr) {
        return;
    }
    const std::string file = DataCheckReport::FileOf(kResultsTemplate);
    const rs::GameObject* row = results->RewardItemPrefab.get();
    // VictoryPopupControl fills a row through this component; without it the copied row would keep
    // the template's own content.
    if (row == nullptr || rs::Assets::FindComponent(*row, "RewardItem") == nullptr) {
        report.Fail(file, "VictoryPopupControl.RewardItemPrefab",
                    "the reward row template carries a RewardItem", "does not");
    }
    // These are the three names IconOf looks up in the atlas. Resource icons come from
    // MenuServices instead, and GemSprite and KeyVipSprite are not used for rows.
    for (const std::string* icon : {&results->CoinSprite, &results->ExpSprite, &results->KeyNSprite}) {
        if (rs::SpriteAtlas::Find(*icon) == nullptr) {
            report.Fail(file, "VictoryPopupControl", "row icons are atlas pictures",
                        "\"" + *icon + "\" is not in the atlas");
        }
    }
    // Five references share one failure, so the report does not tell which of them is empty.
    if (!results->VictoryPanel || !results->LosePanel || !results->WinChallengePanel ||
        !results->_WinDuelUi || !results->_WinNoelUi) {
        report.Fail(file, "VictoryPopupControl", "every run ending has its panel or view", "one is missing");
    }
}
