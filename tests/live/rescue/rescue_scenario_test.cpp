/*
 * Plays the rescue event across two scenes: the menu's rescue window starts a run, a boss wave
 * there pays a key, and back in the menu the key goes into the first lock. The key travels between
 * the scenes in the wallet, while the profile keeps the drops left per chapter and the keys in
 * each lock.
 */
#include <vector>

#include "core/services/CurrencyTags.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "live/LiveHome.h"
#include "live/rescue/SaveQueenControl.h"
#include "live/rescue/TheQueenBtn.h"
#include "menu/MenuSceneFixture.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "run/gates/ENextWaveType.h"
#include "run/request/PlayModeControl.h"
#include "run/waves/SpawnControler.h"

namespace menu_test {
namespace {

// From the rescue window into the real run scene and back: the run's first boss wave pays a key
// and the key goes into the first lock.
class RescueScenarioTest : public MenuSceneTest {};

TEST_F(RescueScenarioTest, TheEventsRunDropsAKeyThatTheFirstLockTakes) {
    ReturningProfile([](UserData& profile) {
        live_test::ClearHomeTab(profile);
        profile.LastUnlockChapter = 4;
        // The selected chapter differs from the newest one, so LevelSelect being 4 later shows
        // that the event picks the newest.
        profile.CurrentSelectChapter = 2;
    });
    live_test::ClearHomeTabStore();
    rs::SceneManager::Register("Main Game", realRun);
    OpenMenu();
    TheQueenBtn* entry = rs::FindObjectOfType<TheQueenBtn>();
    ASSERT_NE(entry, nullptr);
    ClickOn(*entry->OpenBtn);
    ASSERT_TRUE(entry->windowShown());
    ClickOn(*SaveQueenControl::_instance->Playbtn);
    Frames(2);
    SpawnControler* director = SpawnControler::_instance.get();
    ASSERT_NE(director, nullptr) << "the run scene is up";
    ASSERT_NE(PlayModeControl::_instance.get(), nullptr);
    EXPECT_EQ(PlayModeControl::_instance->LevelSelect, 4);
    EXPECT_EQ(Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey)), 0);

    // Gate and wave are set by hand and the reward is paid directly, so no battle has to be
    // fought.
    director->SelectedGate = static_cast<int>(ENextWaveType::Boss);
    director->CurrentWave = 5;
    director->PayWaveReward();
    EXPECT_EQ(Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey)), 1) << "the boss wave drops a key";
    // A chapter starts with four drops; the paid key leaves three.
    EXPECT_EQ(MyUserData::LoadUserData().ListPice[4], 3);

    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Frames(2);
    // The scene change replaced the menu's objects, so the old pointer must not be used again.
    entry = rs::FindObjectOfType<TheQueenBtn>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(SaveQueenControl::_instance->NotiIcon->activeSelf()) << "the badge tells of the key";
    ClickOn(*entry->OpenBtn);
    ClickOn(*SaveQueenControl::_instance->ListQueenLock[0]->ItemBtn);
    EXPECT_EQ(MyUserData::LoadUserData().ListKeySlots, (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey)), 0);
}

}  // namespace
}  // namespace menu_test
