/*
 * Drives the run's item roll popup from start to end: opening it, timing the roll by counted
 * frames, collecting, and finding the rolled items in the player's inventory. The tests press the
 * real buttons and then read three places: the popup's panel, the run-to-menu request that carries
 * the collected items, and the saved user data. The request is created before a run is entered,
 * and the hand-over happens only once the menu scene has been loaded after the run.
 */
#include <string>
#include <vector>

#include "core/framework/hooks/BonusOfferHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "items/service/MyItemManager.h"
#include "live/offers/OffersFixture.h"
#include "run/request/CheckItemRewardIngame.h"
#include "run/request/PlayModeControl.h"

namespace live_test {
namespace {

class ItemRollTest : public OffersTest {
protected:
    // The request object is created here because the tests read it through a cached pointer. The
    // menu lambda is only stored, so the item service and the hand-over object do not exist until
    // it is called.
    void SetUp() override {
        OffersTest::SetUp();
        rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request = PlayModeControl::_instance.get();
        buildMenu = [] {
            rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
            rs::GameObject::Create("Hand-over")->AddComponent<CheckItemRewardIngame>();
        };
    }
    const ItemRollControl& Panel() const { return *roll->RollPanel; }
    // Real time passes in 0.05 s frames while the run stays stopped.
    void RealSeconds(float seconds) { Frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    // Works by pointer distance, so the item must point into AllItemData itself; a copy of an item
    // or a null pointer has no valid index.
    static int CatalogueIndex(const MyIten* item) {
        return static_cast<int>(item - MyGameData::Load()->AllItemData.data());
    }

    // Not owned; it is taken from the instance that SetUp creates and is used across several
    // EnterRun calls.
    PlayModeControl* request = nullptr;
};

TEST_F(ItemRollTest, TheFirstRollEndsOnItsTwentySixthStepWithTheRunStoppedAndCollectComesASecondLater) {
    EnterRun();
    ASSERT_NE(roll->RollPanel.get(), nullptr);
    Corvex::HookSlot<Corvex::BonusOfferHook>::Get().showItemRollPopup();
    EXPECT_TRUE(roll->PopupUprareItem->activeSelf());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Panel().FirstRollBtn->activeSelf());
    EXPECT_FALSE(Panel().ReRollBtn->activeSelf());
    EXPECT_FALSE(Panel().CollectBtn->activeSelf());
    roll->FirstRoolBtn->Press();
    // 2.55 s is 51 frames of 0.05 s, which covers 25 steps at two frames a step. The next 0.1 s
    // adds two frames, and the 26th step ends the roll and takes TimeItem1 from 40 to 41.
    RealSeconds(2.55f);
    EXPECT_FALSE(roll->Item1IsCollect) << "still rolling after 25 steps";
    EXPECT_FLOAT_EQ(roll->TimeItem1, 40);
    RealSeconds(0.1f);
    EXPECT_TRUE(roll->Item1IsCollect);
    EXPECT_FLOAT_EQ(roll->TimeItem1, 41);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_TRUE(Panel().ReRollBtn->activeSelf());
    EXPECT_TRUE(Panel().ItemObj2->activeSelf());
    EXPECT_EQ(Panel().ItemNameObj1->text, roll->SelectedItem1->Name);
    EXPECT_FALSE(Panel().CollectBtn->activeSelf());
    // 17 more frames bring the total to 70, or 3.5 s after the press, and Collect must still be
    // hidden. The four frames after that reach 3.7 s, so the button has to appear between those
    // two moments.
    RealSeconds(0.85f);
    EXPECT_FALSE(Panel().CollectBtn->activeSelf());
    RealSeconds(0.2f);
    EXPECT_TRUE(Panel().CollectBtn->activeSelf());
}

TEST_F(ItemRollTest, CollectCarriesTheRollsThatEndedBeforeIt) {
    struct Case {
        const char* name;
        bool waitForSecond;
        int expected;
    };
    for (const Case& c : {Case{"collect during the second roll", false, 1}, Case{"after both", true, 2}}) {
        SCOPED_TRACE(c.name);
        EnterRun();
        // Both cases write to the same request object, so the count and flag left by the first
        // collect are cleared before the second.
        request->NumItemCollect = 0;
        request->IsInGameItemCollect = false;
        roll->showItemRollPopup();
        roll->FirstRoolBtn->Press();
        // 76 frames take the first roll past its end and past the moment Collect appears.
        RealSeconds(3.8f);
        roll->AdsRollBtn->Press();
        EXPECT_TRUE(ads->Is_SpawnItemNum);
        // 2.8 s outlasts the 26 steps of a roll, while 1.0 s stops in the middle of it, so only
        // the first item has been decided when Collect is pressed.
        RealSeconds(c.waitForSecond ? 2.8f : 1.0f);
        roll->CollectItemBtn->Press();
        EXPECT_TRUE(request->IsInGameItemCollect);
        EXPECT_EQ(request->NumItemCollect, c.expected);
        EXPECT_EQ(request->ItemReward1, roll->SelectedItem1);
        EXPECT_FALSE(roll->PopupUprareItem->activeSelf());
        EXPECT_TRUE(Running());
        // In the first case this brings the second roll to 4 s, long enough to have ended, and the
        // count must still be 1.
        RealSeconds(3.0f);
        EXPECT_EQ(request->NumItemCollect, c.expected) << "a roll ending after the collect stays in the run";
    }
}

TEST_F(ItemRollTest, ASecondPickupAfterCollectingOpensNothing) {
    EnterRun();
    roll->showItemRollPopup();
    roll->FirstRoolBtn->Press();
    RealSeconds(3.8f);
    roll->CollectItemBtn->Press();
    Corvex::HookSlot<Corvex::BonusOfferHook>::Get().showItemRollPopup();
    EXPECT_FALSE(roll->PopupUprareItem->activeSelf());
    EXPECT_TRUE(Running());
}

TEST_F(ItemRollTest, RolledItemsReachTheInventoryAsNormalItemsOnTheNextMenuVisitAfterALostRun) {
    EnterRun();
    roll->showItemRollPopup();
    roll->FirstRoolBtn->Press();
    RealSeconds(3.8f);
    roll->AdsRollBtn->Press();
    RealSeconds(2.8f);
    roll->CollectItemBtn->Press();
    // The indices are read while the run scene is still loaded, so the checks after the scene
    // change need only plain numbers.
    const int first = CatalogueIndex(roll->SelectedItem1);
    const int second = CatalogueIndex(roll->SelectedItem2);
    MyEventManager::OnWinLose(false);
    Frames(2);
    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Seconds(0.3f);
    // Counted 0.3 s into the menu, after the starter set and before the hand-over, so the rolled
    // items are the entries from this position on.
    const size_t owned = MyUserData::LoadUserData().ListAllItem.size();
    Seconds(0.4f);
    const std::vector<std::string> list = MyUserData::LoadUserData().ListAllItem;
    ASSERT_EQ(list.size(), owned + 2) << "the starter set first, then the two rolled items";
    for (const auto& [record, index] : {std::pair{list[owned], first}, std::pair{list[owned + 1], second}}) {
        // Characters 5 to 7 of a record hold the catalogue index and character 11 the rarity:
        // 00000999001010 reads as index 999 and rarity 0.
        EXPECT_EQ(std::stoi(record.substr(5, 3)), index) << record;
        EXPECT_EQ(record.substr(11, 1), "0") << "rarity NOMAL: " << record;
    }
    EXPECT_FALSE(PlayModeControl::_instance->IsInGameItemCollect);
}

TEST_F(ItemRollTest, ARollWithNothingToDrawDoesNotOpenAndLeavesTheRunGoing) {
    EnterRun();
    // An open popup stops the run, so with nothing to draw it must stay shut or the player would
    // be held in a stopped run.
    roll->ListRewardItem.clear();
    roll->showItemRollPopup();
    EXPECT_FALSE(roll->PopupUprareItem->activeSelf());
    EXPECT_TRUE(Running());
    roll->ListRewardItem = {9999};
    roll->showItemRollPopup();
    EXPECT_FALSE(roll->PopupUprareItem->activeSelf()) << "an entry past the catalogue draws nothing";
}

TEST_F(ItemRollTest, TheBackKeyLeavesTheRollOpen) {
    EnterRun();
    roll->showItemRollPopup();
    // Escape must neither close the roll nor bring the pause panel up over it; the time stop seen
    // below is the roll's own.
    script.TapKey(rs::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(roll->PopupUprareItem->activeSelf());
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(Paused());
}

}  // namespace
}  // namespace live_test
