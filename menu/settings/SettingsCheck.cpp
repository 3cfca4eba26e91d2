/*
 * Checks the settings panel's template and its translated terms as data, and writes each problem
 * to the report. Two registrations pair a data file with the function that checks it. CheckPanel
 * needs a loadable template with exactly one controller, then passes that controller to CheckParts
 * and looks in the home screen's template for the opening button. CheckTerms works on the loaded
 * terms and shares its count of shown terms with the menu's own check. Apart from those two
 * conditions in CheckPanel, a failure does not end the check, so one run can report several
 * problems.
 */
#include "menu/settings/SettingsCheck.h"

#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "menu/chapters/StartMenu.h"
#include "menu/settings/SettingControl.h"
#include "menu/shell/MenuSceneCheck.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

// The key is the path below the data folder, the same one CheckPanel joins to dataDir() for its
// messages. It is built during static initialisation, so it relies on compile-time constants
// alone.
const DataCheck::Registration kPanelCheck(std::string(SettingsCheck::kTemplate) + ".json",
                                          &SettingsCheck::CheckPanel);
const DataCheck::Registration kTermsCheck(SettingsCheck::kTerms, &SettingsCheck::CheckTerms);

constexpr const char* kParts = "the settings' parts are in place";

// Takes a controller that is already known to exist. The references are tested in five groups, but
// any gap among them gives a single failure that lists everything needed, so the report does not
// say which one is empty.
void CheckParts(const SettingControl& settings, const std::string& file, DataCheckReport& report) {
    const bool panel = settings.SettingObjectPanel && settings.CloseBtn;
    const bool language = settings.popupLangSelect && settings.ChangeLanguageBtn && settings.SelectLangBtn &&
                          settings.CurentLangTxt && settings.LangPos;
    const bool controls = settings._SliderAudio && settings.NameField && settings.ChangeNameButton &&
                          settings.BtnSwitchOn && settings.BtnSwitchOff && settings.TxtOn && settings.TxtOff;
    const bool avatars = settings.AvatarBtn && settings.PopupListAvata && settings.AvataListWarp;
    const bool info = settings.PlayerInfoPopup && settings.InfoBtn;
    if (!panel || !language || !controls || !avatars || !info) {
        report.Fail(file, "SettingControl", kParts,
                    "needs the panel with its close button, the language list, the volume slider, "
                    "the name field, both vibration looks, the avatar picker and the info popup");
    }
    // The reference is tested before GetComponent is called through it, so an empty reference and
    // a template without a LangItem end in the same failure.
    if (!settings.LangItemPrefab || settings.LangItemPrefab->GetComponent<LangItem>() == nullptr) {
        report.Fail(file, "LangItemPrefab", kParts, "names no template with a language row");
    }
    if (!settings.PrefabItemAvata || settings.PrefabItemAvata->GetComponent<AvataItem>() == nullptr) {
        report.Fail(file, "PrefabItemAvata", kParts, "names no template with an avatar");
    }
    // An empty list needs its own test, because the loop below would pass over it without a word.
    if (settings.ListAvataSprite.empty()) {
        report.Fail(file, "ListAvataSprite", kParts, "names no avatar picture");
    }
    // The index in the member name is also the avatar id, so a bad third entry is reported as
    // ListAvataSprite[2].
    for (size_t i = 0; i < settings.ListAvataSprite.size(); ++i) {
        if (rs::SpriteAtlas::Find(settings.ListAvataSprite[i]) == nullptr) {
            report.Fail(file, "ListAvataSprite[" + std::to_string(i) + "]", "every picture is in the atlas",
                        "names \"" + settings.ListAvataSprite[i] + "\", which the atlas lacks");
        }
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. An empty address gives npos, which is not 0, and so fails too.
    if (settings.CommunityAddress.rfind("https://", 0) != 0) {
        report.Fail(file, "CommunityAddress", "the community address is a web address",
                    "is \"" + settings.CommunityAddress + "\", not an https:// address");
    }
}

// The panel is opened from the home screen, where its button lies under the home popups.
void CheckMenuButton(DataCheckReport& report) {
    // Failures here carry the home screen's file rather than the settings file, since that is
    // where the button has to be added.
    const std::string file =
        (rs::Paths::dataDir() / (std::string(MenuSceneCheck::kInterface) + ".json")).string();
    const rs::GameObject* menu = rs::Assets::LoadTemplate(MenuSceneCheck::kInterface);
    const std::vector<StartMenu*> homes =
        menu != nullptr ? menu->GetComponentsInChildren<StartMenu>(true) : std::vector<StartMenu*>{};
    // The button is looked up only when there is exactly one home screen. A template that did not
    // load, no StartMenu or two of them all leave this null and lead to the one failure below.
    const rs::Transform* button =
        homes.size() == 1 ? homes[0]->transform()->Find(SettingControl::kMenuButton) : nullptr;
    if (button == nullptr || button->gameObject()->GetComponent<rs::Button>() == nullptr) {
        report.Fail(file, SettingControl::kMenuButton, kParts,
                    "the home screen holds no button opening the settings");
    }
}

}  // namespace

void SettingsCheck::CheckPanel(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(kTemplate) + ".json")).string();
    const rs::GameObject* root = rs::Assets::LoadTemplate(kTemplate);
    if (root == nullptr) {
        report.Fail(file, "", kParts, "cannot be loaded");
        return;
    }
    const std::vector<SettingControl*> panels = root->GetComponentsInChildren<SettingControl>(true);
    // Both none and several are refused, so panels[0] below is the only controller there is.
    // Returning here also leaves the menu button unchecked.
    if (panels.size() != 1) {
        report.Fail(file, "", kParts, "needs one settings controller");
        return;
    }
    CheckParts(*panels[0], file, report);
    CheckMenuButton(report);
    report.Count("settings: " + std::to_string(panels[0]->ListAvataSprite.size()) + " avatars");
}

void SettingsCheck::CheckTerms(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / kTerms).string();
    // The reload comes before the reference to the language list is taken and before any text is
    // looked up, so the count and the lookups rest on the same terms.
    rs::Localization::ReloadTerms();
    const std::vector<std::string>& languages = rs::Localization::Languages();
    // Too few languages is reported without returning, so missing English texts still show up in
    // the same run.
    if (languages.size() < 2) {
        report.Fail(file, "", "the terms hold at least two languages",
                    "the terms hold " + std::to_string(languages.size()) + " language(s)");
    }
    // The result counts the terms shown by these three templates, with repeats included. The loop
    // below adds its four to it, so 20 shown terms end up as 24 in the summary.
    size_t terms =
        MenuSceneCheck::CheckShownTerms({kTemplate, "Prefab_Menu/LangItem", "Prefab_Menu/AvataItem"}, file,
                                        "every term the settings show has an English text", report);
    // These four are checked by name, whether or not a MenuTerm in the templates above carries
    // them. Each is counted before its lookup, so a missing text does not lower the total.
    for (const char* needed : {"Txt_MesSoon", "Txt_chapter", "Txt_win", "Txt_Lose"}) {
        ++terms;
        if (rs::Localization::TextIn(needed, "en").empty()) {
            report.Fail(file, needed, "every term the settings show has an English text",
                        "has no English text");
        }
    }
    report.Count("settings terms: " + std::to_string(terms) + " shown, " + std::to_string(languages.size()) +
                 " languages");
}
