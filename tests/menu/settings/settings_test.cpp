/*
 * Drives the settings panel with simulated taps, typed text and key presses, then compares the
 * widgets with what was stored and with the live sound and language services. The tests that open
 * the menu store a returning profile first, and the panel's own buttons are tapped only after
 * OpenPanel. Where a test restarts the menu, the widgets have to be filled again from storage,
 * which tells a saved value from one merely held on screen. Two tables, for the tank totals and
 * the language codes, check the text helpers by direct calls.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "menu/settings/SettingsFixture.h"
#include "menu/shell/ExitPopupControl.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/SaveStore.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/DevLogLines.h"

namespace menu_test {
namespace {

// Splits at newlines and keeps what follows the last one, so "a\nb" gives two entries, "a\n" gives
// "a" and an empty entry, and an empty text gives one empty entry. A stray newline at the end
// therefore shows up in an exact comparison.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', at)) {
        lines.push_back(text.substr(at, end - at));
        // Steps over the newline itself; searching from end again would find the same one forever.
        at = end + 1;
    }
    lines.push_back(text.substr(at));
    return lines;
}

class SettingsPanelTest : public SettingsTest {
protected:
    // Clicks the slider's track (the handle's area) at that fraction of its width.
    void ClickSlider(float fraction) {
        // Corners 0 and 2 are opposite, so the fraction maps straight onto the width: on a track
        // from x = 100 to x = 300, 0.3 lands on 160, halfway up.
        const auto corners = settings->_SliderAudio->handleRect->parentRect()->ScreenCorners();
        script.MoveMouse(
            {corners[0].x + (corners[2].x - corners[0].x) * fraction, (corners[0].y + corners[2].y) / 2});
        // Move, press and release each get their own frame, so that the press meets the pointer
        // already in place and is not merged with its release.
        Frames(1);
        script.PressMouse(0);
        Frames(1);
        script.ReleaseMouse(0);
        Frames(1);
    }
    // Goes through the event system and names no field, so the tests check that the name field has
    // the focus before they type.
    void Type(const std::string& text) { rs::EventSystem::Current().TextInput(text); }
};

TEST_F(SettingsPanelTest, TheSliderSetsTheVolumeAtOnceAndTheNextStartBeginsThere) {
    ReturningProfile();
    OpenMenuWithSettings();
    // The fallback of -1 is no possible volume, so a missing key fails here and cannot pass for a
    // stored 1.
    EXPECT_FLOAT_EQ(rs::SaveStore::Default().GetFloat(KeySave::KeyVolume, -1), 1)
        << "stored on the first start";
    EXPECT_FLOAT_EQ(rs::SoundPlayer::Get().globalVolume(), 1);
    OpenPanel();
    ClickSlider(0.3f);
    const float stored = rs::SaveStore::Default().GetFloat(KeySave::KeyVolume, -1);
    // Only the click's position is approximate. The checks after this one compare against the
    // value actually stored, so slider, player and store have to agree with each other.
    EXPECT_NEAR(stored, 0.3f, 0.005f);
    EXPECT_FLOAT_EQ(rs::SoundPlayer::Get().globalVolume(), stored);
    EXPECT_FLOAT_EQ(settings->_SliderAudio->value(), stored);

    // Puts the player back to full volume, so that the restart has to apply the stored value;
    // without this the volume left by the click would satisfy the check.
    rs::SoundPlayer::Get().SetGlobalVolume(1);
    RestartMenu();
    EXPECT_FLOAT_EQ(settings->currentVolume, stored);
    EXPECT_FLOAT_EQ(rs::SoundPlayer::Get().globalVolume(), stored);
    EXPECT_FLOAT_EQ(settings->_SliderAudio->value(), stored);
}

TEST_F(SettingsPanelTest, TheFirstStartTakesTheMachinesLanguageOnceAndLaterStartsKeepThePlayersChoice) {
    struct Case {
        const char* culture;
        const char* firstLanguage;
    };
    // The culture may carry a region and an encoding, or be the bare language code; both
    // Vietnamese forms have to lead to the same language.
    const std::vector<Case> cases = {
        {"vi_VN.UTF-8", "Vietnamese"},
        {"vi", "Vietnamese"},
        {"en_GB.UTF-8", "English"},
        {"xx_YY", "English"},  // a culture the terms lack keeps the first language
        {"C", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        // Each case needs an empty store, since FirstLangSelect would otherwise mark the choice as
        // already made. The language is set back as well, or the Vietnamese of the second case
        // could linger into the cases that expect English.
        rs::SaveStore::Default().DeleteAll();
        rs::Localization::SetLanguage("English");
        SetCulture(c.culture);
        ReturningProfile();
        OpenMenuWithSettings();
        EXPECT_EQ(rs::Localization::CurrentLanguage(), c.firstLanguage);
        EXPECT_TRUE(rs::SaveStore::Default().GetBool(KeySave::FirstLangSelect, false));
        EXPECT_EQ(settings->CurentLangTxt->text, c.firstLanguage) << "the panel names the language chosen";
    }
    // The player picks English on a Vietnamese machine; the next starts keep it.
    rs::SaveStore::Default().DeleteAll();
    SetCulture("vi_VN.UTF-8");
    ReturningProfile();  // a new install's loading picture would take the taps
    OpenMenuWithSettings();
    ASSERT_EQ(rs::Localization::CurrentLanguage(), "Vietnamese");
    OpenPanel();
    ClickOn(*settings->ChangeLanguageBtn);
    // Guards the index below: the rows follow the order of the languages, and row 0 is English.
    ASSERT_EQ(settings->ListLangItem.size(), rs::Localization::Languages().size());
    ClickOn(*settings->ListLangItem[0]);
    EXPECT_EQ(rs::Localization::CurrentLanguage(), "English");
    // The machine's culture is still Vietnamese here, so a start that asked it again would undo
    // the player's choice.
    RestartMenu();
    EXPECT_EQ(rs::Localization::CurrentLanguage(), "English");
    rs::Localization::Reload();  // as a new launch reads the remembered language
    RestartMenu();
    EXPECT_EQ(rs::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(settings->CurentLangTxt->text, "English");
}

TEST_F(SettingsPanelTest, ARowOfTheListChoosesItsLanguageAndTheMenuTextsFollow) {
    ReturningProfile();
    OpenMenuWithSettings();
    const std::vector<std::string>& languages = rs::Localization::Languages();
    ASSERT_GE(languages.size(), 2u);
    ASSERT_EQ(settings->ListLangItem.size(), languages.size());
    // The activeObject of a row marks the current language, so a choice has to clear the old mark
    // as well as set the new one.
    EXPECT_TRUE(settings->ListLangItem[0]->activeObject->activeSelf());
    EXPECT_FALSE(settings->ListLangItem[1]->activeObject->activeSelf());
    OpenPanel();
    ClickOn(*settings->ChangeLanguageBtn);
    ASSERT_TRUE(settings->popupLangSelect->activeInHierarchy());
    ClickOn(*settings->ListLangItem[1]);
    EXPECT_EQ(rs::Localization::CurrentLanguage(), languages[1]);
    EXPECT_FALSE(settings->ListLangItem[0]->activeObject->activeSelf());
    EXPECT_TRUE(settings->ListLangItem[1]->activeObject->activeSelf());
    EXPECT_EQ(settings->CurentLangTxt->text, languages[1]);
    // The expected texts are looked up by the code "vi", which ties this test to Vietnamese being
    // the second language of the list. One text lies on the menu and one in the panel, so both
    // have to be refreshed by the same tap.
    const rs::Text* play = chapters->PlayBtn->GetComponentInChildren<rs::Text>();
    EXPECT_EQ(play->text, rs::Localization::TextIn("Menu_Play", "vi"));
    const rs::Text* close = settings->CloseBtn->GetComponentInChildren<rs::Text>();
    EXPECT_EQ(close->text, rs::Localization::TextIn("Setting_Close", "vi"));
    ClickOn(*settings->SelectLangBtn);
    EXPECT_FALSE(settings->popupLangSelect->activeSelf());
}

// Each switch button shows the present state, and a tap on it moves to the other: tapping
// BtnSwitchOn turns vibration off and brings up BtnSwitchOff.
TEST_F(SettingsPanelTest, VibrationOffIsStoredAndShowsTheOffLookAfterARestart) {
    ReturningProfile();
    OpenMenuWithSettings();
    EXPECT_TRUE(settings->BtnSwitchOn->activeSelf());
    EXPECT_TRUE(settings->TxtOn->activeSelf());
    EXPECT_FALSE(settings->BtnSwitchOff->activeSelf());
    OpenPanel();
    ClickOn(*settings->BtnSwitchOn);
    EXPECT_FALSE(MyUserData::LoadUserData().IsVibrate);
    RestartMenu();
    EXPECT_FALSE(settings->BtnSwitchOn->activeSelf());
    EXPECT_FALSE(settings->TxtOn->activeSelf());
    EXPECT_TRUE(settings->BtnSwitchOff->activeSelf());
    EXPECT_TRUE(settings->TxtOff->activeSelf());
    OpenPanel();
    ClickOn(*settings->BtnSwitchOff);
    EXPECT_TRUE(MyUserData::LoadUserData().IsVibrate);
    EXPECT_TRUE(settings->BtnSwitchOn->activeSelf());
}

TEST_F(SettingsPanelTest, ANameTypedAndConfirmedRenamesThePlayerEverywhere) {
    ReturningProfile([](UserData& profile) { profile.PlayerName = "Tanker"; });
    OpenMenuWithSettings();
    EXPECT_EQ(settings->NameField->text(), "Tanker");
    OpenPanel();
    ClickOn(*settings->ChangeNameButton);
    ASSERT_TRUE(settings->NameField->isFocused());
    EXPECT_EQ(settings->NameField->text(), "") << "the keyboard opens empty";
    // Exactly 16 letters, A to P, which fills the field to its limit.
    Type("ABCDEFGHIJKLMNOP");
    // Sent in a call of its own, so the full name must already be in the field and the extra
    // letter must neither replace nor push out another.
    Type("Q");
    EXPECT_EQ(settings->NameField->text(), "ABCDEFGHIJKLMNOP") << "the 17th character is refused";
    rs::EventSystem::Current().Key(rs::UiKey::Return);
    Frames(1);
    // One confirmation has to reach the stored profile, the top bar, the field, the info popup,
    // which this test never opens, and inputText. A place left out would go on showing the old
    // name.
    EXPECT_EQ(MyUserData::LoadUserData().PlayerName, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(topBar->UserName->text, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(settings->NameField->text(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(settings->PlayerInfoPopup->PlayerTxtName->text, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(settings->inputText, "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(settings->SettingObjectPanel->activeSelf());
}

TEST_F(SettingsPanelTest, AKeyboardClosedAnyOtherWayLeavesTheName) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        {"Escape",
         [this] {
             // The window hands the key to the field and to the input state in the same frame.
             rs::EventSystem::Current().Key(rs::UiKey::Escape);
             // The check that the panel stays open means something only if the polled input sees
             // Escape too, since the field alone would merely end its edit.
             script.TapKey(rs::KeyCode::Escape);
             Frames(1);
         }},
        {"a click elsewhere", [this] { ClickOn(*settings->VerTxt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each case, so that a name changed by one way of closing cannot disturb
        // the next.
        ReturningProfile([](UserData& profile) { profile.PlayerName = "Tanker"; });
        OpenMenuWithSettings();
        OpenPanel();
        ClickOn(*settings->ChangeNameButton);
        ASSERT_TRUE(settings->NameField->isFocused());
        Type("Nobody");
        c.close();
        Frames(1);
        EXPECT_EQ(MyUserData::LoadUserData().PlayerName, "Tanker");
        EXPECT_EQ(topBar->UserName->text, "Tanker");
        EXPECT_EQ(settings->NameField->text(), "Tanker") << "the field shows the name kept";
        // The panel closes with a delay, so looking at once would pass even if a close were
        // already under way.
        Wait(SettingControl::kCloseSeconds);
        EXPECT_TRUE(settings->SettingObjectPanel->activeSelf()) << "ending the edit is no back";
    }
}

TEST_F(SettingsPanelTest, BackClosesTheLanguageListFirstThenThePanelAfterATenthOfASecond) {
    ReturningProfile();
    OpenMenuWithSettings();
    OpenPanel();
    ClickOn(*settings->ChangeLanguageBtn);
    ASSERT_TRUE(settings->popupLangSelect->activeInHierarchy());
    Back();
    // Back only starts the close. The list has to be visible right after the key and gone once
    // kCloseSeconds have passed, while the panel beneath it stays for a second press.
    EXPECT_TRUE(settings->popupLangSelect->activeSelf()) << "not before 0.1 s";
    Wait(SettingControl::kCloseSeconds);
    EXPECT_FALSE(settings->popupLangSelect->activeSelf());
    EXPECT_TRUE(settings->SettingObjectPanel->activeSelf());
    Back();
    Wait(SettingControl::kCloseSeconds);
    EXPECT_FALSE(settings->SettingObjectPanel->activeSelf());
    // The press that closes the panel must be used up by it; if it also reached the menu, the exit
    // popup would open behind.
    EXPECT_FALSE(nav->ExitPopup->gameObject()->activeSelf())
        << "the menu's back key waits for the next press";
    OpenPanel();
    ClickOn(*settings->CloseBtn);
    Wait(SettingControl::kCloseSeconds);
    EXPECT_FALSE(settings->SettingObjectPanel->activeSelf());
}

TEST_F(SettingsPanelTest, TheInfoPopupShowsChapterWinsAndLossesOnePerLine) {
    // The chapter, win and loss figures all differ, so two swapped lines cannot go unnoticed.
    ReturningProfile([](UserData& profile) {
        profile.LastUnlockChapter = 4;
        profile.TotalWinTime = 7;
        profile.TotalLoseTime = 2;
        profile.PlayerName = "Tanker";
        profile.PlayerAvataID = 5;
    });
    OpenMenuWithSettings();
    OpenPanel();
    // Cleared just before the tap, so that sounds from opening the menu and the panel do not count
    // towards the click sound expected below.
    recorder().ClearLog();
    ClickOn(*settings->InfoBtn);
    const PlayerInfoPopup* popup = settings->PlayerInfoPopup.get();
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(Lines(popup->LeftInfo->text), (std::vector<std::string>{"Chapter: 4", "Win: 7", "Lose: 2"}));
    EXPECT_EQ(popup->PlayerTxtName->text, "Tanker");
    EXPECT_EQ(popup->AvataFrame->sprite, rs::SpriteAtlas::Find("avatar_5"));
    const SettingControl::TankPower tank = SettingControl::CurrentTotals();
    // The expected text is built from these same totals, so this check is needed to show that they
    // include equipment; the text alone would also match bare values.
    EXPECT_GT(tank.damage, TankTotals::kBareDamage) << "the starter equipment counts";
    EXPECT_EQ(popup->RightInfo->text,
              PlayerInfoPopup::RightInfoText(tank.power, tank.damage, tank.hitPoints));
    EXPECT_GE(recorder().CountOf("MenuUi_Tik2"), 1);
    Back();
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the popup's back hides it at once";
    EXPECT_TRUE(settings->SettingObjectPanel->activeSelf()) << "the panel stays";
}

TEST_F(SettingsPanelTest, TheInfoPopupDrawsTheAccountLevelAndPaysItsLevelUpsOnce) {
    ReturningProfile([](UserData& profile) {
        // With 4100 + 950 experience the account stands at level 5 with 950 of the 1900 points to
        // the next level, a half-full bar. The stored level of 1 lags behind, so level-ups are
        // owed when the menu opens.
        profile.PlayerExp = 4100 + 950;
        profile.PlayerLevel = 1;
    });
    OpenMenuWithSettings();
    // Read after the menu has opened and before the popup does: the top bar has paid by then, and
    // any further token would be a second payment.
    const int tokens = MyUserData::LoadUserData().UpgradeSkillTreeNum;
    OpenPanel();
    ClickOn(*settings->InfoBtn);
    const PlayerInfoPopup* popup = settings->PlayerInfoPopup.get();
    EXPECT_EQ(popup->LvTxt->text, "Lv: 5");
    EXPECT_FLOAT_EQ(popup->ExpProgress->fillAmount, 950.0f / 1900.0f);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerLevel, 5);
    EXPECT_EQ(MyUserData::LoadUserData().UpgradeSkillTreeNum, tokens) << "the top bar already paid them";
}

TEST_F(SettingsPanelTest, RightInfoShowsTheWholePowerAndThePlainTotals) {
    struct Case {
        float power;
        float damage;
        float hitPoints;
        const char* text;
    };
    // Power loses its fraction and is not rounded, so 75.5 reads 75, while damage keeps it, so
    // 12.5 stays 12.5. Whole numbers show no decimal point.
    const std::vector<Case> cases = {
        {56, 3, 100, "Pow: 56\nAtk: 3\nHp: 100"},
        {75.5f, 12.5f, 101, "Pow: 75\nAtk: 12.5\nHp: 101"},
        {0, 0, 0, "Pow: 0\nAtk: 0\nHp: 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerInfoPopup::RightInfoText(c.power, c.damage, c.hitPoints), c.text);
    }
}

TEST_F(SettingsPanelTest, TheAvatarPickerListsEveryPictureAndAChoiceIsShownAndStored) {
    ReturningProfile([](UserData& profile) { profile.PlayerAvataID = 2; });
    OpenMenuWithSettings();
    // The pointer is kept across the choice below, so the new picture has to appear on this same
    // image.
    const rs::UiImage* topAvatar = settings->NavAvata.get();
    ASSERT_NE(topAvatar, nullptr) << "the top bar's avatar is found";
    EXPECT_EQ(topAvatar->sprite, rs::SpriteAtlas::Find("avatar_2"));
    OpenPanel();
    ClickOn(*settings->AvatarBtn);
    Frames(1);
    ASSERT_TRUE(settings->PopupListAvata->activeInHierarchy());
    std::vector<AvataItem*> avatars = settings->AvataListWarp->GetComponentsInChildren<AvataItem>();
    ASSERT_EQ(avatars.size(), settings->ListAvataSprite.size());
    // Goes through every row, so a second marked avatar fails just as a missing mark does.
    for (const AvataItem* avatar : avatars) {
        EXPECT_EQ(avatar->activeBtn->activeSelf(), avatar->idAvata == 2) << avatar->idAvata;
    }
    // Index 7 needs at least eight pictures, and the row at that index has to carry the id 7,
    // which the stored value then confirms.
    ClickOn(*avatars[7]);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerAvataID, 7);
    EXPECT_EQ(topAvatar->sprite, rs::SpriteAtlas::Find("avatar_7"));
    for (const AvataItem* avatar : avatars) {
        EXPECT_EQ(avatar->activeBtn->activeSelf(), avatar->idAvata == 7) << avatar->idAvata;
    }
    ClickOn(*settings->AvataCloseBtn);
    EXPECT_FALSE(settings->PopupListAvata->activeSelf());
    ClickOn(*settings->AvatarBtn);
    Frames(1);
    EXPECT_EQ(settings->AvataListWarp->GetComponentsInChildren<AvataItem>().size(),
              settings->ListAvataSprite.size())
        << "rebuilt, not added to";
}

TEST_F(SettingsPanelTest, NotYetAvailableShowsTheToastAndTheCommunityOpensTheConfiguredAddress) {
    ReturningProfile();
    OpenMenuWithSettings();
    OpenPanel();
    ASSERT_FALSE(settings->SoonButtons.empty());
    ClickOn(*settings->SoonButtons[0]);
    const TogleMessageControl* toasts = TogleMessageControl::_instance.get();
    ASSERT_NE(toasts, nullptr);
    // Gathers every text under the toast control, so the test does not depend on which of them
    // carries the message.
    std::vector<std::string> shown;
    for (const rs::Text* text : toasts->GetComponentsInChildren<rs::Text>()) {
        shown.push_back(text->text);
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Coming soon!"), shown.end());

    // Created before the tap so that the line written by it is caught; the count of 1 also rules
    // out opening the address twice.
    const rs::test::DevLogLines lines;
    ClickOn(*settings->CommunityBtn);
    EXPECT_EQ(lines.Count("OpenURL (no browser in this build): " + settings->CommunityAddress), 1);
}

TEST_F(SettingsPanelTest, TheVersionTextAndTheLanguageCodeTable) {
    ReturningProfile();
    OpenMenuWithSettings();
    EXPECT_EQ(settings->VerTxt->text, "Ver." + rs::Application::version());
    struct Case {
        const char* code;
        const char* name;
    };
    // "zh" and "zh-TW" have different names, so a code must be matched whole and not by its first
    // letters. An unknown or empty code falls back to English.
    const std::vector<Case> cases = {{"en", "English"},
                                     {"vi", "Vietnamese"},
                                     {"fr", "French (France)"},
                                     {"zh", "Chinese"},
                                     {"zh-TW", "Chinese (Traditional)"},
                                     {"ja", "Japanese"},
                                     {"xx", "English"},
                                     {"", "English"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SettingControl::ConvertLanguageCodeToName(c.code), c.name) << c.code;
    }
}

}  // namespace
}  // namespace menu_test
