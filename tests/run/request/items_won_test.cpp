/*
 * Follows items won in a run from the request object, where they are parked, to the item service
 * that grants them. The hand-over component acts after it is enabled in the main menu, and only
 * when a service is installed in the hook slot. Until then the items stay on the request object,
 * which outlives scene changes. A recording service stands in for the real one, so the tests can
 * compare ids, rarities and order.
 */
#include <utility>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/ItemGrantHook.h"
#include "core/services/MyIten.h"
#include "platform/runtime/GameObject.h"
#include "run/CheckLoadScene.h"
#include "run/RunFixture.h"
#include "run/request/CheckItemRewardIngame.h"
#include "run/request/PlayModeControl.h"

namespace run_test {
namespace {

using ItemGrantSlot = Corvex::HookSlot<Corvex::ItemGrantHook>;

// Keeps every grant as an id and rarity pair in call order, so a repeated grant would show as an
// extra entry.
class RecordingItemService : public Corvex::ItemGrantHook {
public:
    std::vector<std::pair<int, int>> grants;
    void AddItemToList(int id, int rarity) override { grants.emplace_back(id, rarity); }
};

class ItemsWonTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        first.ItemUniqueID = 104;
        second.ItemUniqueID = 201;
        // These callbacks fill the scenes as they load, so they are set before any test loads one.
        // Only the menu creates a PlayModeControl; the run scene relies on the one that is already
        // there. Each load also points handOver at the new component.
        buildMenu = [this] {
            rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
            handOver = rs::GameObject::Create("Hand-over")->AddComponent<CheckItemRewardIngame>();
        };
        buildRun = [this] {
            handOver = rs::GameObject::Create("Hand-over")->AddComponent<CheckItemRewardIngame>();
        };
        ItemGrantSlot::Install(&service);
    }
    // The slot refers to a member of this fixture, so it is emptied before the fixture is torn
    // down.
    void TearDown() override {
        ItemGrantSlot::Uninstall(&service);
        RunTest::TearDown();
    }
    // Sets the flag, the count and both pointers together, as they have to agree. The pointers
    // refer to the fixture's own items, and a count of 0 clears everything. The main menu must be
    // loaded first, or there is no instance to write to.
    void Park(int count) {
        PlayModeControl* request = PlayModeControl::_instance.get();
        request->IsInGameItemCollect = count > 0;
        request->NumItemCollect = count;
        request->ItemReward1 = count >= 1 ? &first : nullptr;
        request->ItemReward2 = count >= 2 ? &second : nullptr;
    }

    MyIten first;
    MyIten second;
    RecordingItemService service;
    CheckItemRewardIngame* handOver = nullptr;
};

TEST_F(ItemsWonTest, ParkedItemsBecomeCommonLevelOneItemsHalfASecondAfterEnable) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Park(2);
    // Switching the object off and on restarts the half-second wait after the items are parked.
    // The checks at 0.45 and 0.55 seconds bracket it.
    handOver->gameObject()->SetActive(false);
    handOver->gameObject()->SetActive(true);
    Seconds(0.45f);
    EXPECT_TRUE(service.grants.empty());
    Seconds(0.1f);
    EXPECT_EQ(service.grants, (std::vector<std::pair<int, int>>{{104, 0}, {201, 0}}));
    const PlayModeControl* request = PlayModeControl::_instance.get();
    EXPECT_FALSE(request->IsInGameItemCollect);
    EXPECT_EQ(request->NumItemCollect, 0);
    EXPECT_EQ(request->ItemReward1, nullptr);
    EXPECT_EQ(request->ItemReward2, nullptr);

    handOver->gameObject()->SetActive(false);  // a second enable finds nothing parked
    handOver->gameObject()->SetActive(true);
    Seconds(1);
    EXPECT_EQ(service.grants.size(), 2u);
}

TEST_F(ItemsWonTest, NothingParkedGrantsNothing) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Park(0);
    Seconds(1);
    EXPECT_TRUE(service.grants.empty());
}

// Goes through both reasons to wait, first no service in the menu and then a service outside the
// menu. The item must survive both and be granted exactly once on the return to the menu.
TEST_F(ItemsWonTest, ItemsStayParkedOutsideTheMenuOrWithoutAnItemService) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    ItemGrantSlot::Uninstall(&service);
    Park(1);
    handOver->gameObject()->SetActive(false);
    handOver->gameObject()->SetActive(true);
    Seconds(1);
    EXPECT_TRUE(PlayModeControl::_instance->IsInGameItemCollect);
    EXPECT_TRUE(log.Contains("they stay parked"));

    ItemGrantSlot::Install(&service);
    ASSERT_TRUE(engine.LoadSceneNow("Run Under Test"));
    Seconds(1);
    EXPECT_TRUE(service.grants.empty());
    EXPECT_EQ(PlayModeControl::_instance->ItemReward1, &first);

    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Seconds(1);
    EXPECT_EQ(service.grants, (std::vector<std::pair<int, int>>{{104, 0}}));
}

// Losing focus sets the time scale to 0, and regaining it brings the scale back to 1.
TEST_F(ItemsWonTest, TheGameStopsWhileTheApplicationIsInTheBackground) {
    rs::GameObject::Create("Focus")->AddComponent<CheckLoadScene>();
    engine.SetFocus(false);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    engine.SetFocus(true);
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

}  // namespace
}  // namespace run_test
