/*
 * Checks the main menu's template and the terms it shows, and gathers the problems in a report.
 * CheckInterface insists on one navigation shell and one chapter screen, then hands them to
 * CheckTabs and CheckChapterScreen and looks up the picture of each MenuSpriteImage in the atlas.
 * CheckTerms goes through CheckShownTerms, which the settings check calls as well with its own
 * templates. The helpers report and carry on, so a single run can list many faults; only a
 * template that cannot be loaded or a wrong number of shells or screens stops CheckInterface
 * early.
 */
#include "menu/shell/MenuSceneCheck.h"

#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "menu/chapters/ButtonChapter.h"
#include "menu/chapters/RewardChaterItem.h"
#include "menu/chapters/StartMenu.h"
#include "menu/shell/MenuSpriteImage.h"
#include "menu/shell/MenuTerm.h"
#include "menu/shell/NavMenuControl.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

const DataCheck::Registration kInterfaceCheck(std::string(MenuSceneCheck::kInterface) + ".json",
                                              &MenuSceneCheck::CheckInterface);
const DataCheck::Registration kTermsCheck(MenuSceneCheck::kTerms, &MenuSceneCheck::CheckTerms);

constexpr const char* kParts = "the menu's parts are in place";
constexpr const char* kPictures = "every picture is in the atlas";

// Turns a resource name such as "Prefab_Menu/ChapterCard" into the full path of its .json file,
// for use in messages. Loading takes the bare resource name instead.
std::string File(const std::string& resource) {
    return (rs::Paths::dataDir() / (resource + ".json")).string();
}

// The member text serves only to tell the reader where the name is set; the lookup uses the name
// alone.
void CheckSprite(const std::string& name, const std::string& file, const std::string& member,
                 DataCheckReport& report) {
    if (rs::SpriteAtlas::Find(name) == nullptr) {
        report.Fail(file, member, kPictures, "names \"" + name + "\", which the atlas lacks");
    }
}

void CheckTabs(const NavMenuControl& nav, const std::string& file, DataCheckReport& report) {
    // The first test fixes the number of panels and the second ties the buttons to it, so six of
    // each fails just as five panels with four buttons does. There is no return, and the two loops
    // below each run over their own list, so unequal lengths cannot lead to an index out of range.
    if (nav.ListScene.size() != MenuSceneCheck::kTabCount ||
        nav.ListButtonActive.size() != nav.ListScene.size()) {
        report.Fail(file, "ListScene", kParts,
                    "holds " + std::to_string(nav.ListScene.size()) + " panels and " +
                        std::to_string(nav.ListButtonActive.size()) + " buttons, not five of each");
    }
    for (size_t i = 0; i < nav.ListButtonActive.size(); ++i) {
        const rs::GameObject* button = nav.ListButtonActive[i].get();
        // The null test has to come first, since the child count is read through the button's
        // transform. A button with no children fails because its first child is the mark of the
        // selected tab.
        if (button == nullptr || button->transform()->childCount() == 0) {
            report.Fail(file, "ListButtonActive[" + std::to_string(i) + "]", kParts,
                        "needs a button whose first child marks the selected tab");
        }
    }
    for (size_t i = 0; i < nav.ListScene.size(); ++i) {
        if (!nav.ListScene[i]) {
            report.Fail(file, "ListScene[" + std::to_string(i) + "]", kParts, "refers to nothing");
        }
    }
    if (!nav.ExitPopup) {
        report.Fail(file, "ExitPopup", kParts, "names no exit confirmation");
    }
    if (!nav.ActiveNav) {
        report.Fail(file, "ActiveNav", kParts, "names no tab highlight");
    }
    // The name is compared with the scenes registered in the program, not with files in the data
    // folder.
    if (!rs::SceneManager::Registry().contains(nav.BackScene)) {
        report.Fail(file, "BackScene", "the back button's scene is one the game has",
                    "names '" + nav.BackScene + "', which is no scene");
    }
}

void CheckChapterScreen(const StartMenu& screen, const std::string& file, DataCheckReport& report) {
    // The card is null both when the prefab reference is empty and when the prefab has no
    // ButtonChapter, so one test below covers the two cases.
    const ButtonChapter* card =
        screen.ChapterPrefab ? screen.ChapterPrefab->GetComponent<ButtonChapter>() : nullptr;
    if (card == nullptr || !card->ListrewardPos || !card->FrameBg || !card->LockItem || !card->ChapterTxt) {
        report.Fail(file, "ChapterPrefab", kParts,
                    "needs a chapter card with its reward row, frame, lock and title");
    } else {
        // The sprite names are read only once the card is known to be complete. A card that lacks
        // a part must be mended before its pictures are checked.
        CheckSprite(card->ActiveSprite, file, "ChapterPrefab.ActiveSprite", report);
        CheckSprite(card->LockSprite, file, "ChapterPrefab.LockSprite", report);
    }
    const RewardChaterItem* reward =
        screen.RewardItemPrefab ? screen.RewardItemPrefab->GetComponent<RewardChaterItem>() : nullptr;
    // Four frames are the minimum, not the exact number: with three the reward fails and its names
    // are not looked up, while with six all six are checked.
    if (reward == nullptr || reward->FrameSprite.size() < 4) {
        report.Fail(file, "RewardItemPrefab", kParts, "needs a reward with at least four frame pictures");
    } else {
        for (size_t i = 0; i < reward->FrameSprite.size(); ++i) {
            CheckSprite(reward->FrameSprite[i], file,
                        "RewardItemPrefab.FrameSprite[" + std::to_string(i) + "]", report);
        }
    }
    // Reported separately, because the loop below does nothing for an empty list.
    if (screen.ChapterSprite.empty()) {
        report.Fail(file, "ChapterSprite", kParts, "names no chapter picture");
    }
    for (size_t i = 0; i < screen.ChapterSprite.size(); ++i) {
        CheckSprite(screen.ChapterSprite[i], file, "ChapterSprite[" + std::to_string(i) + "]", report);
    }
    // Any one of the five missing gives this single failure, filed under WarpBtnChapter even when
    // it is a button that is absent.
    if (!screen.WarpBtnChapter || !screen.PlayBtn || !screen.NextBtn || !screen.BackBtn ||
        !screen.CurrentBtn) {
        report.Fail(file, "WarpBtnChapter", kParts,
                    "needs the card holder and the Play, Next, Back and Current buttons");
    }
}

}  // namespace

void MenuSceneCheck::CheckInterface(DataCheckReport& report) {
    const std::string file = File(kInterface);
    const rs::GameObject* root = rs::Assets::LoadTemplate(kInterface);
    if (root == nullptr) {
        report.Fail(file, "", kParts, "cannot be loaded");
        return;
    }
    const std::vector<NavMenuControl*> shells = root->GetComponentsInChildren<NavMenuControl>(true);
    const std::vector<StartMenu*> screens = root->GetComponentsInChildren<StartMenu>(true);
    // The calls below take the first element of each list, so both must hold exactly one. The
    // function returns here, because there would otherwise be nothing to check or no telling which
    // one counts.
    if (shells.size() != 1 || screens.size() != 1) {
        report.Fail(file, "", kParts, "needs one navigation shell and one chapter screen");
        return;
    }
    CheckTabs(*shells[0], file, report);
    CheckChapterScreen(*screens[0], file, report);
    const std::vector<MenuSpriteImage*> pictures = root->GetComponentsInChildren<MenuSpriteImage>(true);
    // Covers the pictures under the whole root, not just those of the tabs or the chapter screen.
    // The object's name goes into the label, so "Logo.SpriteName" would point to the object called
    // Logo.
    for (const MenuSpriteImage* picture : pictures) {
        CheckSprite(picture->SpriteName, file, picture->gameObject()->name() + ".SpriteName", report);
    }
    report.Count("menu interface: " + std::to_string(shells[0]->ListScene.size()) + " tabs, " +
                 std::to_string(pictures.size()) + " pictures");
}

void MenuSceneCheck::CheckTerms(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / kTerms).string();
    // Reloading first makes the lookups in CheckShownTerms run against freshly loaded terms.
    rs::Localization::ReloadTerms();
    const size_t terms = CheckShownTerms({kInterface, "Scenes/MainMenu/Messages", "Prefab_Menu/ChapterCard"},
                                         file, "every term the menu shows has an English text", report);
    report.Count("menu terms: " + std::to_string(terms) + " shown");
}

// Returns how many terms the templates show, counting each MenuTerm: one term on two texts counts
// twice and, without an English text, is reported twice. The caller passes the terms file that
// failures are filed under, while the message names the template showing the term, so both ends of
// the problem can be found.
size_t MenuSceneCheck::CheckShownTerms(std::initializer_list<const char*> templates, const std::string& file,
                                       const std::string& rule, DataCheckReport& report) {
    size_t terms = 0;
    for (const char* resource : templates) {
        const rs::GameObject* root = rs::Assets::LoadTemplate(resource);
        if (root == nullptr) {
            // A template that cannot be loaded is passed over here and adds nothing to the count;
            // the ones after it are still checked.
            continue;
        }
        for (const MenuTerm* shown : root->GetComponentsInChildren<MenuTerm>(true)) {
            ++terms;
            // English is asked for by its code, so the result does not depend on the language the
            // player has chosen. An empty text counts as missing.
            if (rs::Localization::TextIn(shown->Term, "en").empty()) {
                report.Fail(file, shown->Term, rule,
                            "is shown by " + File(resource) + " but has no English text");
            }
        }
    }
    return terms;
}
