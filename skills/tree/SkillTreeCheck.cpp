/*
 * Registers two data checks that hold the authored skill-tree data to what SkillTreeControler
 * needs when it runs: references, list lengths, popup children and level placeholders. Findings go
 * into the report and the check carries on, so one run can list several faults. Just a template
 * that fails to load or lacks the controller ends CheckScreen early, because the remaining checks
 * read through it.
 */
#include "skills/tree/SkillTreeCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "core/services/ESkillTree.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"
#include "skills/tree/SkillTreeControler.h"

namespace {

// These namespace-scope objects register the checks during static initialisation. kTerms already
// carries its extension, while kScreen is an asset name and needs ".json" added.
const DataCheck::Registration kScreenCheck(std::string(SkillTreeCheck::kScreen) + ".json",
                                           &SkillTreeCheck::CheckScreen);
const DataCheck::Registration kTermsCheck(SkillTreeCheck::kTerms, &SkillTreeCheck::CheckTerms);

// Walks up the parent chain starting with node itself, so a node counts as below itself and a null
// node gives false.
bool Below(const rs::Transform* node, const rs::Transform* ancestor) {
    for (; node != nullptr; node = node->parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

void CheckPositions(const SkillTreeControler& screen, const std::string& file, DataCheckReport& report) {
    constexpr const char* kRule = "the screen has a cell position and an icon per ability";
    if (static_cast<int>(screen.ListSkillPos.size()) != kSkillTreeCount) {
        report.Fail(file, "ListSkillPos", kRule,
                    "holds " + std::to_string(screen.ListSkillPos.size()) + " positions, not " +
                        std::to_string(kSkillTreeCount));
    }
    // Runs over the entries that exist even when the count was wrong, so a short list with an
    // empty slot yields two failures.
    for (size_t i = 0; i < screen.ListSkillPos.size(); ++i) {
        const rs::RectTransform* position = screen.ListSkillPos[i].get();
        if (position == nullptr) {
            report.Fail(file, "ListSkillPos[" + std::to_string(i) + "]", kRule, "refers to nothing");
        } else if (screen._skillTreeItem &&
                   Below(screen._skillTreeItem->transform(), position->transform())) {
            // ClearCells destroys the children of each position before AddCell copies the
            // template, so a template kept there would be gone for the next copy.
            report.Fail(file, "_skillTreeItem", "the cell template outlives a rebuild",
                        "sits under a cell position, whose children every rebuild destroys");
        }
    }
    if (static_cast<int>(screen.ListSkillSprite.size()) != kSkillTreeCount) {
        report.Fail(file, "ListSkillSprite", kRule,
                    "holds " + std::to_string(screen.ListSkillSprite.size()) + " icons, not " +
                        std::to_string(kSkillTreeCount));
    }
    for (size_t i = 0; i < screen.ListSkillSprite.size(); ++i) {
        if (rs::SpriteAtlas::Find(screen.ListSkillSprite[i]) == nullptr) {
            report.Fail(file, "ListSkillSprite[" + std::to_string(i) + "]", "every icon is in the atlas",
                        "names \"" + screen.ListSkillSprite[i] + "\", which the atlas lacks");
        }
    }
}

void CheckParts(const SkillTreeControler& screen, const std::string& file, DataCheckReport& report) {
    constexpr const char* kRule = "the screen's parts are in place";
    if (!screen._skillTreeItem) {
        report.Fail(file, "_skillTreeItem", kRule, "names no cell template");
    }
    if (!screen.ButtonUpgrade) {
        report.Fail(file, "ButtonUpgrade", kRule, "names no button");
    }
    if (!screen.UpgradeValue) {
        report.Fail(file, "UpgradeValue", kRule, "names no token text");
    }
    const rs::GameObject* popup = screen.PopupDetailSkill.get();
    const rs::Transform* holder = popup ? popup->transform() : nullptr;
    // childCount is tested first, so the GetChild calls stay within range. The order of the types
    // matches the fixed indices 0, 1 and 2 that ClickShowDetailSkill fills.
    const bool complete = holder != nullptr && holder->childCount() >= 3 &&
                          holder->GetChild(0)->gameObject()->GetComponent<rs::Text>() != nullptr &&
                          holder->GetChild(1)->gameObject()->GetComponent<rs::Text>() != nullptr &&
                          holder->GetChild(2)->gameObject()->GetComponent<rs::UiImage>() != nullptr;
    if (!complete) {
        report.Fail(file, "PopupDetailSkill", kRule,
                    "needs a name text, a description text and an icon as its first three children");
    }
}

}  // namespace

void SkillTreeCheck::CheckScreen(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(kScreen);
    const rs::GameObject* root = rs::Assets::LoadTemplate(kScreen);
    if (root == nullptr) {
        report.Fail(file, "", "the skill-tree screen loads", "cannot be loaded as a template");
        return;
    }
    const SkillTreeControler* screen = root->GetComponent<SkillTreeControler>();
    if (screen == nullptr) {
        report.Fail(file, "", "the skill-tree screen loads", "has no SkillTreeControler on its root");
        return;
    }
    CheckParts(*screen, file, report);
    CheckPositions(*screen, file, report);
    report.Count(std::string(kScreen) + ": " + std::to_string(screen->ListSkillPos.size()) + " cells");
}

void SkillTreeCheck::CheckTerms(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / kTerms).string();
    rs::Localization::ReloadTerms();
    bool arabic = false;
    for (const std::string& language : rs::Localization::Languages()) {
        arabic = arabic || language == SkillTreeControler::kArabic;
    }
    for (int id = 0; id < kSkillTreeCount; ++id) {
        // Ids count from 0 and terms from 1, as in DetailText: id 0 reads TankAbility_1.
        const std::string term = "TankAbility_" + std::to_string(id + 1);
        const std::string english = rs::Localization::TextIn(term, "en");
        // find on an empty text also gives npos, so a missing English text fails here too; the
        // message then tells the two cases apart.
        if (english.find(kLevelMark) == std::string::npos) {
            report.Fail(file, term, "every ability description shows its level",
                        english.empty() ? "has no English text"
                                        : "has no " + std::string(kLevelMark) + " in English");
        }
        // LanguageCode is asked for Arabic just when the table lists that language; otherwise the
        // text stays empty and the next test passes.
        const std::string mirrored =
            arabic
                ? rs::Localization::TextIn(term, rs::Localization::LanguageCode(SkillTreeControler::kArabic))
                : std::string();
        // An empty Arabic text is let through, unlike an empty English one. DetailText replaces
        // this exact mark in Arabic, so a text without it would not show the level.
        if (!mirrored.empty() && mirrored.find(SkillTreeControler::kArabicLevelMark) == std::string::npos) {
            report.Fail(file, term, "every ability description shows its level",
                        "has no " + std::string(SkillTreeControler::kArabicLevelMark) + " in Arabic");
        }
    }
    report.Count(std::string(kTerms) + ": " + std::to_string(kSkillTreeCount) + " ability descriptions");
}
