/*
 * Plays a campaign run from fight to fight with a scripted driver and checks that a bought buff
 * and a rolled item hold up over real play. Damage is compared as a ratio to a fight without the
 * buff, and the run then ends in a loss so that the item can be looked up in the inventory after
 * the menu loads. The driver's list of fights is the clock for the buff, and game time only bounds
 * the waiting.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/framework/hooks/BonusOfferHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "items/service/MyItemManager.h"
#include "live/offers/OffersFixture.h"
#include "run/request/CheckItemRewardIngame.h"
#include "run/request/PlayModeControl.h"
#include "support/ChapterProfile.h"
#include "support/ScriptedRunDriver.h"

namespace live_test {
namespace {

// A campaign run played by the scripted driver, its offers taken from their buttons.
class OffersScenarioTest : public OffersTest {
protected:
    // The chapter records are written to the saved profile here, before any test enters a run.
    void SetUp() override {
        OffersTest::SetUp();
        rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        buildMenu = [] {
            rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
            rs::GameObject::Create("Hand-over")->AddComponent<CheckItemRewardIngame>();
        };
        UserData profile = MyUserData::LoadUserData();
        test_support::FillChapterRecords(profile);
        MyUserData::SaveUsetData(profile);
    }
    // Plays until the condition holds or the game-time limit passes.
    void Drive(float limitSeconds, const std::function<bool()>& until) {
        // A limit of 240 s gives 7200 ticks of 1/30 s. The condition is tested before each tick,
        // so nothing runs if it already holds, and reaching the limit is not reported: the caller
        // must check.
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && !until(); ++frame) {
            engine.Tick(1.0f / 30.0f);
            driver.Step();
        }
    }
    void DriveToNextFight() {
        const size_t fights = driver.fights.size();
        Drive(240, [&] { return driver.fights.size() > fights; });
        ASSERT_GT(driver.fights.size(), fights) << "the run reached its next fight";
    }

    test_support::ScriptedRunDriver driver;
};

TEST_F(OffersScenarioTest, DoubleDamageFromItsButtonLastsThreeFightsAndARolledItemComesHome) {
    EnterRun();
    DriveToNextFight();
    // Measured before the offer is taken, as the divisor for every later loss.
    const float normal = EnemyLoss();
    offers->X2DamageAdsBtn->Press();
    offers->PopupX2DmgBtn->Press();
    std::vector<float> factors{EnemyLoss() / normal};
    for (int fight = 1; fight <= 3; ++fight) {
        DriveToNextFight();
        // A failed ASSERT inside DriveToNextFight leaves only that helper, so the test has to stop
        // itself here.
        if (HasFatalFailure()) {
            return;
        }
        factors.push_back(EnemyLoss() / normal);
    }
    // The fight in which the offer is taken counts as the first of the three, so two more are
    // doubled and the fourth is back to 1.
    EXPECT_EQ(factors, (std::vector<float>{2, 2, 2, 1}))
        << "fights " << testing::PrintToString(driver.fights);

    Corvex::HookSlot<Corvex::BonusOfferHook>::Get().showItemRollPopup();
    roll->FirstRoolBtn->Press();
    // 80 frames of 0.05 s are 4 s, enough for the roll to end and Collect to appear.
    Frames(80, 0.05f);
    roll->CollectItemBtn->Press();
    ASSERT_NE(roll->SelectedItem1, nullptr);
    const int rolled = static_cast<int>(roll->SelectedItem1 - MyGameData::Load()->AllItemData.data());
    MyEventManager::OnWinLose(false);
    Frames(2);
    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Seconds(0.7f);
    const std::vector<std::string> list = MyUserData::LoadUserData().ListAllItem;
    ASSERT_FALSE(list.empty());
    // The hand-over appends to the list, so the rolled item is the last record.
    EXPECT_EQ(std::stoi(list.back().substr(5, 3)), rolled) << list.back();
    EXPECT_EQ(list.back().substr(11, 1), "0") << "added at rarity NOMAL";
}

}  // namespace
}  // namespace live_test
