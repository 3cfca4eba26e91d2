// The run scene as shipped ("Main Game" with its part templates) played to its endings.
#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeySave.h"
#include "core/services/ListDuelSelect.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "run/RunFixture.h"
#include "run/SkillOffer.h"
#include "run/modes/SpawnOtherModeControl.h"
#include "run/request/InGameControler.h"
#include "run/request/PlayModeControl.h"
#include "run/results/RespawnControl.h"
#include "run/results/VictoryPopupControl.h"
#include "run/story/StoryControl.h"
#include "run/waves/SpawnControler.h"
#include "support/ChapterProfile.h"
#include "support/ScriptedRunDriver.h"

namespace run_test {
namespace {

// Fixture that plays the full scene with tweens running. The menu is replaced by a counter, so a
// test can tell that the run asked for it exactly once.
class EndingsScenarioTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine.AddSystem(&tweens);
        buildMenu = [this] { ++menuLoads; };
    }
    void TearDown() override {
        // The order matters: the slot lets go of noOffer, a member of this fixture, and the world
        // is destroyed while the tween system is still registered. Only then is that system
        // removed, before the members themselves go away.
        Corvex::HookSlot<SkillOffer>::Uninstall(&noOffer);
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    void PastFirstPlay() {
        // The profile is loaded, changed and saved as a whole, so its other fields survive. Call
        // this before EnterMainGame, since the scene decides from the stored profile whether the
        // story plays.
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = false;
        profile.CurrentStoryID = 2;
        MyUserData::SaveUsetData(profile);
    }
    void Request(MyPlayMode mode, int level) {
        // The request has to exist before the scene starts. The pointer is kept so that a test can
        // add details afterwards, such as the duel opponent.
        rs::GameObject* object = rs::GameObject::Create("PlayModeControl");
        request = object->AddComponent<PlayModeControl>();
        request->_PlayMode = mode;
        request->LevelSelect = level;
    }
    // standIn: an offer put in place of the scene's own before the first frame.
    void EnterMainGame(SkillOffer* standIn = nullptr) {
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Install(standIn);
        }
        Frames(1);
        // The pointers are collected after one frame, when the scene's objects have started. They
        // are valid only until the world is destroyed.
        run = InGameControler::Instance.get();
        director = SpawnControler::_instance.get();
        tank = Corvex::GameControl::GetPlayer();
        results = rs::FindObjectOfType<VictoryPopupControl>();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(director, nullptr);
        ASSERT_NE(tank, nullptr);
        ASSERT_NE(results, nullptr);
    }
    // A lethal hit, once the window for the previous hit has passed.
    void LethalHit() {
        Seconds(1);
        tank->immunityCounter = -1;
        // The damage is derived from the current hit points, so no item or upgrade can make the
        // hit survivable by size alone.
        tank->ApplyDamage(tank->hitPoint + 100000);
    }
    // Plays with the scripted driver until the condition holds or the game-time limit passes.
    void Drive(float limitSeconds, const std::function<bool()>& until) {
        // The limit becomes a number of ticks at 30 per second: 800 seconds allow 24000. Reaching
        // the limit is not reported here, so callers assert the awaited state afterwards. The
        // condition is tested before each tick, so nothing moves once it holds.
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && !until(); ++frame) {
            engine.Tick(1.0f / 30.0f);
            // The driver acts after the tick, on the state which that tick produced.
            driver.Step();
        }
    }
    // A profile past its first play whose chapter records are filled as the menu fills them.
    static void SaveCampaignProfile() {
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = false;
        profile.CurrentStoryID = 2;
        test_support::FillChapterRecords(profile);
        MyUserData::SaveUsetData(profile);
    }
    static void Press(rs::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    SkillOffer noOffer;  // the neutral offer: an empty pool, so no opening pick
    rs::TweenSystem tweens;
    test_support::ScriptedRunDriver driver;
    PlayModeControl* request = nullptr;
    InGameControler* run = nullptr;
    SpawnControler* director = nullptr;
    Corvex::UnitPlayer* tank = nullptr;
    VictoryPopupControl* results = nullptr;
    int menuLoads = 0;
};

TEST_F(EndingsScenarioTest, ANewProfilesFirstRunPlaysTheStoryIntoWaveZero) {
    EnterMainGame();
    StoryControl* story = StoryControl::_instant.get();
    ASSERT_NE(story, nullptr);
    // While the story plays, the director counts the wave as ended and the tank may not move, so
    // no fight starts behind the panels.
    EXPECT_TRUE(director->IsEndWave);
    EXPECT_FALSE(run->IsMoveReady);
    EXPECT_TRUE(story->IceObject->activeSelf());
    Seconds(10.1f);
    ASSERT_TRUE(story->HelpPanelBtn->activeSelf());
    // The help panel takes four taps; after the last one the ice is gone, and 1.6 seconds later
    // the dialogue opens and stops time.
    for (int tap = 0; tap < 4; ++tap) {
        Press(story->HelpPanelBtn->GetComponent<rs::Button>());
    }
    EXPECT_FALSE(story->IceObject->activeSelf());
    Seconds(1.6f);
    ASSERT_TRUE(story->PanelTab->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 0);
    // Game time stands still here, so each pass lets 10 x 0.05 = 0.5 seconds of real time go by
    // before tapping. The cap of twelve taps keeps a panel that never closes from hanging the
    // test.
    for (int tap = 0; tap < 12 && story->PanelTab->activeSelf(); ++tap) {
        Frames(10, 0.05f);  // real time: part of the line is typed
        Press(story->PanelTab->GetComponent<rs::Button>());
    }
    EXPECT_FALSE(story->PanelTab->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FALSE(director->IsEndWave);
    EXPECT_EQ(director->CurrentWave, 0);
    EXPECT_TRUE(run->IsMoveReady);
    // Reading the profile back from the store shows that the end of the story was saved during the
    // run.
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_FALSE(profile.IsFirstPlay);
    EXPECT_EQ(profile.CurrentStoryID, 1);
    Seconds(3);
    EXPECT_FALSE(director->ListActiveEnemy.empty()) << "the first wave's enemies came in";
}

TEST_F(EndingsScenarioTest, ALossAtRowSevenSavesOneHitPointThenLosesWithoutAVideoAndCollectPays) {
    SaveCampaignProfile();
    Request(MyPlayMode::NomalMode, 1);
    EnterMainGame();
    // The list is empty until the first fight, so it is checked before back() is called.
    Drive(800, [this] { return !driver.fights.empty() && driver.fights.back() == 7; });
    ASSERT_EQ(director->CurrentWave, 7);
    // Taken after the drive, so the difference below contains only what the results panel pays.
    const int coins = Wallet::GetCurrency("coins");
    LethalHit();  // the driver no longer keeps the tank alive
    EXPECT_EQ(tank->hitPoint, 1) << "the one-time last hit point";
    LethalHit();
    // The revive panel is expected to be hidden already, so the search has to include inactive
    // objects.
    RespawnControl* revive = rs::FindObjectOfType<RespawnControl>(true);
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(run->RewpawnPanel.get(), revive->gameObject());
    EXPECT_FALSE(revive->gameObject()->activeSelf()) << "no video is ready, so the run is given up";
    ASSERT_TRUE(results->LosePanel->gameObject()->activeSelf());
    // The panel binds its collect button in its first frame; a press before that would do nothing.
    Frames(1);
    Press(results->LosePanel->CollectBtn.get());
    // The second press must not pay again: the total rises by 1500 once, the amount for a loss at
    // row 7.
    Press(results->LosePanel->CollectBtn.get());
    EXPECT_EQ(Wallet::GetCurrency("coins"), coins + 1500);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, 500);
    Frames(2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EndingsScenarioTest, TheChapterPlayedToVictoryEndsThroughTheWinPanelAndCollect) {
    SaveCampaignProfile();
    Request(MyPlayMode::NomalMode, 1);
    EnterMainGame();
    // The condition is the victory panel itself, so the drive covers the whole chapter, with 1500
    // seconds of game time as the limit.
    Drive(1500, [this] { return results->VictoryPanel->gameObject()->activeSelf(); });
    ASSERT_TRUE(results->VictoryPanel->gameObject()->activeSelf());
    ASSERT_EQ(results->MyListReward.size(), 5u);
    EXPECT_EQ(results->MyListReward[0].ItemValue, 5100);
    EXPECT_EQ(results->MyListReward[1].ItemValue, 1000);
    EXPECT_EQ(results->MyListReward[2].ItemValue, 2050);
    const int coins = Wallet::GetCurrency("coins");
    const int exp = MyUserData::LoadUserData().PlayerExp;
    Frames(1);
    Press(results->VictoryPanel->CollectBtn.get());
    // 7150 is the sum of the two coin rows, 5100 + 2050; the row of 1000 is experience and is
    // checked on the next line.
    EXPECT_EQ(Wallet::GetCurrency("coins"), coins + 7150);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, exp + 1000);
    Frames(2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EndingsScenarioTest, AScriptedDuelEndsWithItsViewAndPayout) {
    PastFirstPlay();
    ListDuelSelect list;
    list.ListUserSelect.resize(1);
    list.ListUserSelect[0].Uid = "rival";
    list.ListUserSelect[0].UserName = "Rival";
    list.ListUserSelect[0].PlayerHp = 40;
    list.ListUserSelect[0].PlayerAtk = 1;
    list.ListWin = {false};
    rs::SaveStore::Default().SetRecord(KeySave::DuelListUse, list);
    Request(MyPlayMode::DuelMode, 1);
    // This must equal the Uid in the stored list, because the win is recorded under the matching
    // entry.
    request->DuelUidSelectBattle = "rival";
    EnterMainGame(&noOffer);  // no opening pick: the duel starts once the pick ends
    SpawnOtherModeControl* modes = SpawnOtherModeControl::Instance.get();
    ASSERT_NE(modes, nullptr);
    const int gems = Wallet::GetCurrency("gems");
    Seconds(1.5f);  // the director started the spawner when the opening pick ended
    // In a duel this list holds the opposing tanks. Both have to fall before the duel counts as
    // won.
    ASSERT_EQ(modes->ListNoelGiftActive.size(), 2u);
    for (const auto& duelTank : modes->ListNoelGiftActive) {
        Seconds(0.7f);
        duelTank->ApplyDamage(1000);
    }
    ASSERT_TRUE(results->_WinDuelUi->gameObject()->activeSelf());
    EXPECT_EQ(results->_WinDuelUi->UserName->text, "Rival");
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems + 30);
    // The stored flag has turned from false to true, so the opponent is marked as beaten in the
    // save and not just on screen.
    EXPECT_EQ(rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse)->ListWin,
              std::vector<bool>{true});
    Press(results->HomeButtons.at(0).get());
    Frames(2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EndingsScenarioTest, ANinetySecondSeasonalRunEndsWithItsTreePoints) {
    PastFirstPlay();
    Request(MyPlayMode::eventNoel, 1);
    EnterMainGame(&noOffer);
    SpawnOtherModeControl* modes = SpawnOtherModeControl::Instance.get();
    ASSERT_NE(modes, nullptr);
    // Up to 92 passes leave two seconds of margin beyond the ninety-second run, and the loop stops
    // as soon as the panel shows.
    for (int second = 0; second < 92 && !results->_WinNoelUi->gameObject()->activeSelf(); ++second) {
        // The clock is moved by hand, one second per pass, in step with 20 frames of 0.05 seconds.
        // Moving only one of them would let the countdown and the scene drift apart.
        now = now.AddSeconds(1);
        Frames(20, 0.05f);
        if (second % 10 == 5 && !modes->ListNoelGiftActive.empty()) {
            // A gift is attacked every tenth second, at 5, 15, 25 and so on. The index follows the
            // time, so second 25 takes entry 2 and each attempt goes to a different gift.
            Corvex::UnitAI* gift = modes->ListNoelGiftActive[static_cast<size_t>(second / 10)].get();
            if (gift->gameObject()->activeInHierarchy() && !gift->destroyed) {
                gift->ApplyDamage(1e6f);
            }
        }
    }
    ASSERT_TRUE(results->_WinNoelUi->gameObject()->activeSelf());
    const int trees = modes->NoelTreeNum;
    // Without at least one tree the two checks below would hold trivially, with 3 x 0 = 0.
    EXPECT_GT(trees, 0);
    EXPECT_EQ(results->_WinNoelUi->NoelValue->text, "(" + std::to_string(trees) + "x3)");
    // The panel shows the multiplication while the profile receives the product: 4 trees read
    // "(4x3)" and add 12 points to an empty score.
    EXPECT_EQ(MyUserData::LoadUserData().NoelTreeNum, 3 * trees);
    EXPECT_EQ(rs::Time::timeScale(), 0);
}

}  // namespace
}  // namespace run_test
