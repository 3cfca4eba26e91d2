/*
 * Checks what the menu does when it starts, depending on the stored profile and on the screen the
 * player came from: start a first run, stay on the home tab, open the challenge list or show an
 * introduction. Tests that pass false to OpenMenu change the scene's state first and then run the
 * frame that acts on it.
 */
#include <filesystem>

#include "core/services/KeySave.h"
#include "menu/MenuSceneFixture.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

using LaunchTest = MenuSceneTest;

TEST_F(LaunchTest, ANewInstallShowsTheLoadingPictureAndStartsChapterOneASecondLater) {
    OpenMenu();
    ASSERT_TRUE(nav->LoadingScrene);
    EXPECT_TRUE(nav->LoadingScrene->activeInHierarchy());
    // The two waits bracket the one-second delay: nothing at 0.9 s, and exactly one run by 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(runStarts.empty()) << "the run waits its second";
    Seconds(0.2f);
    ASSERT_EQ(runStarts.size(), 1u);
    EXPECT_EQ(runStarts[0].mode, MyPlayMode::NomalMode);
    EXPECT_EQ(runStarts[0].level, 1);
    EXPECT_EQ(MyUserData::LoadUserData().PlayTime, 1);
    // The first launch's run is not the Play button's: only the online client's start-up is logged.
    EXPECT_TRUE(AnalyticsValues("LevelPlay").empty());
    EXPECT_TRUE(AnalyticsValues("PlayGame").empty());
    EXPECT_EQ(AnalyticsValues("Home_open"), std::vector<std::string>{"Main"});
}

TEST_F(LaunchTest, AReturningProfileStaysOnTheHomeTab) {
    ReturningProfile();
    OpenMenu();
    // Twice as long as a new install waits, so a run started by mistake would have shown by now.
    Seconds(2);
    EXPECT_TRUE(runStarts.empty());
    EXPECT_FALSE(nav->LoadingScrene->activeInHierarchy());
    EXPECT_EQ(nav->CurrentSceneNum, NavMenuControl::kHomeTab);
    EXPECT_TRUE(nav->ListScene[2]->activeInHierarchy());
    EXPECT_EQ(MyUserData::LoadUserData().PlayTime, 0);
}

TEST_F(LaunchTest, AWonChallengeOpensTheChallengeListOnceAndTheNextVisitIsHome) {
    ReturningProfile();
    OpenMenu(false);
    ASSERT_NE(PlayModeControl::_instance.get(), nullptr);
    // Has to be set before the frame below, in which the menu reads it to choose its tab.
    PlayModeControl::_instance->_PreScrene = PreScrene::WinChallenge;
    Frames(1);
    EXPECT_EQ(nav->CurrentSceneNum, NavMenuControl::kChallengeTab);
    EXPECT_TRUE(nav->ListScene[4]->activeInHierarchy());
    EXPECT_FALSE(nav->ListScene[2]->activeInHierarchy());
    // Reading the value also resets it, and that is why the next visit opens on the home tab.
    EXPECT_EQ(PlayModeControl::_instance->_PreScrene, PreScrene::NewOpen);

    OpenMenu();
    EXPECT_EQ(nav->CurrentSceneNum, NavMenuControl::kHomeTab);
    EXPECT_TRUE(nav->ListScene[2]->activeInHierarchy());
    EXPECT_FALSE(nav->ListScene[4]->activeInHierarchy());
}

TEST_F(LaunchTest, TheRescueIntroductionShowsOnceFromChapterThree) {
    struct Case {
        int lastUnlocked;
        bool firstVisit;
        bool secondVisit;
    };
    // Chapter 2 is below the threshold, so neither visit shows the popup; chapter 3 shows it on
    // the first visit only.
    const Case cases[] = {{2, false, false}, {3, true, false}};
    for (const Case& c : cases) {
        // Removed once per case and not per visit: the key left by the first visit is what keeps
        // the second one quiet.
        rs::SaveStore::Default().DeleteKey(KeySave::IsQueenShow);
        ReturningProfile([&](UserData& profile) { profile.LastUnlockChapter = c.lastUnlocked; });
        for (const bool expected : {c.firstVisit, c.secondVisit}) {
            OpenMenu(false);
            rs::GameObject* popup = rs::GameObject::Create("QueenIntro");
            // Hidden before the menu gets it, so an active popup can only be the menu's doing.
            popup->SetActive(false);
            nav->PopupQueenQuest = popup;
            Frames(1);
            EXPECT_EQ(popup->activeSelf(), expected) << "chapter " << c.lastUnlocked;
        }
    }
}

TEST_F(LaunchTest, WithoutAnIntroductionPopupNothingIsStored) {
    // Chapter 5 is past the threshold, so the absent popup is the only thing that holds the
    // introduction back.
    ReturningProfile([](UserData& profile) { profile.LastUnlockChapter = 5; });
    OpenMenu(false);
    nav->PopupQueenQuest = nullptr;
    Frames(1);
    // A stored key would use up the introduction although the player never saw it.
    EXPECT_FALSE(rs::SaveStore::Default().HasKey(KeySave::IsQueenShow));
}

TEST_F(LaunchTest, TheMenuCapsTheFrameRateAndRunsAtFullSpeed) {
    // A stopped clock, as a paused run could leave it, which the menu has to set going again.
    rs::Time::SetTimeScale(0);
    ReturningProfile();
    OpenMenu();
    EXPECT_EQ(rs::Application::targetFrameRate(), NavMenuControl::kFrameRate);
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

}  // namespace
}  // namespace menu_test
