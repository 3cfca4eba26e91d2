/*
 * Checks how MyItemManager holds its place and what passes through it: one instance at a time, hub
 * events forwarded to the equipment tab, run items granted through ItemGrantHook, and small
 * lookups for the screens. A RecordingScreen in the ItemScreenHook slot keeps each request as a
 * name and a number. It is installed before a test creates its service, so the rebuild asked for
 * on the first frame is caught.
 */
#include <string>
#include <utility>
#include <vector>

#include "ItemServiceFixture.h"
#include "core/framework/hooks/ItemGrantHook.h"
#include "core/services/MyEventManager.h"
#include "items/service/ItemScreenHook.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "run/request/CheckItemRewardIngame.h"
#include "run/request/PlayModeControl.h"

namespace items_test {
namespace {

using GrantSlot = Corvex::HookSlot<Corvex::ItemGrantHook>;
using ScreenSlot = Corvex::HookSlot<ItemScreenHook>;

// Records what the equipment tab is asked to do.
class RecordingScreen : public ItemScreenHook {
public:
    void StartInintAllItem() override { calls.emplace_back("rebuild", 0); }
    void PopupItemInit(int orderId) override { calls.emplace_back("popup", orderId); }
    void EquipUnquipItem(int orderId) override { calls.emplace_back("equip", orderId); }
    void UpgradeItemEvt(int orderId, bool toMax) override {
        calls.emplace_back(toMax ? "max" : "one", orderId);
    }
    void ResetItenFunc(int orderId) override { calls.emplace_back("reset", orderId); }
    void OnchangeTabHome(int tab) override { calls.emplace_back("tab", tab); }
    std::vector<std::pair<std::string, int>> calls;
};

class ItemServiceLifeTest : public ItemServiceTest {
protected:
    void SetUp() override {
        ItemServiceTest::SetUp();
        ScreenSlot::Install(&screen);
    }
    void TearDown() override {
        ScreenSlot::Uninstall(&screen);
        ItemServiceTest::TearDown();
    }
    // Each event carries its own number, so a request that reaches the wrong handler shows up in
    // the recorded pair.
    static void RaiseEveryHubEvent() {
        MyEventManager::OnClickItemDetail(4);
        MyEventManager::OnClickEquipClickEvt(5);
        MyEventManager::OnClickUpgradeItem(6);
        MyEventManager::OnClickUpgradeMaxItem(7);
        MyEventManager::OnClickResetItem(8);
        MyEventManager::OnChangeTabHome(1);
    }
    RecordingScreen screen;
};

TEST_F(ItemServiceLifeTest, ASecondServiceRemovesItselfAndTheFirstStays) {
    MyItemManager* first = StartedService();
    rs::GameObject* second = CreateService()->gameObject();
    // The weak reference is taken before the frame that destroys the second object, after which
    // the raw pointer must not be used.
    const rs::Ref<rs::GameObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef.alive());
    EXPECT_EQ(MyItemManager::_instance.get(), first);
    screen.calls.clear();
    RaiseEveryHubEvent();
    // Had the second service stayed subscribed, the six events would give twelve calls.
    EXPECT_EQ(screen.calls.size(), 6u) << "each event is handled once, by the first service";
}

TEST_F(ItemServiceLifeTest, TheFirstFrameWritesTheStarterSetThenRebuildsTheTab) {
    StartedService();
    EXPECT_EQ(screen.calls, (std::vector<std::pair<std::string, int>>{{"rebuild", 0}}));
    EXPECT_EQ(grid.tiles.size(), 6u) << "the starter tiles came first";
}

TEST_F(ItemServiceLifeTest, TheHubEventsReachTheTabOnlyWhileTheServiceIsEnabled) {
    MyItemManager* service = StartedService();
    screen.calls.clear();
    RaiseEveryHubEvent();
    EXPECT_EQ(screen.calls,
              (std::vector<std::pair<std::string, int>>{
                  {"popup", 4}, {"equip", 5}, {"one", 6}, {"max", 7}, {"reset", 8}, {"tab", 1}}));
    screen.calls.clear();
    // Deactivating the object is enough to cut it off from the hub; the service still exists.
    service->gameObject()->SetActive(false);
    RaiseEveryHubEvent();
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(ItemServiceLifeTest, TheServiceGrantsRunItemsOnlyWhileItLives) {
    EXPECT_FALSE(GrantSlot::Installed());
    MyItemManager* service = StartedService();
    EXPECT_TRUE(GrantSlot::Installed());
    // The grant goes through the slot, not the service pointer. Id 104 is catalogue index 9, and
    // the starters hold orders 0 to 5, so this record gets 6.
    GrantSlot::Get().AddItemToList(104, 0);
    EXPECT_EQ(ProfileList().back(), "00006009001000");
    rs::Destroy(service->gameObject());
    Frames(1);
    EXPECT_FALSE(GrantSlot::Installed());
    EXPECT_EQ(MyItemManager::_instance.get(), nullptr);
}

TEST_F(ItemServiceLifeTest, ItemsWonInARunArriveAsLevelOneNormalRecordsAndTiles) {
    // Just ItemUniqueID is set on the won items, so the indices 009 and 017 in the records must
    // come from a catalogue lookup. The request keeps pointers to both, so they have to outlive
    // the hand-over.
    MyIten first;
    first.ItemUniqueID = 104;  // Laser Beam, catalogue index 9
    MyIten second;
    second.ItemUniqueID = 205;  // Warp Booster, catalogue index 17
    buildMenu = [] {
        rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
        rs::GameObject::Create("Hand-over")->AddComponent<CheckItemRewardIngame>();
    };
    ASSERT_TRUE(engine.LoadSceneNow("Run Under Test"));
    // This request has to outlive the scene change: the menu builds a PlayModeControl of its own,
    // but the won items are parked on this one.
    rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
    PlayModeControl* request = PlayModeControl::_instance.get();
    ASSERT_NE(request, nullptr);
    request->IsInGameItemCollect = true;
    request->NumItemCollect = 2;
    request->ItemReward1 = &first;
    request->ItemReward2 = &second;

    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    // The hand-over falls between 0.3 s and 0.7 s, after the starter set, which gives the won
    // items orders 6 and 7. Clearing the grid in between drops the starter tiles.
    Seconds(0.3f);
    EXPECT_EQ(ProfileList().size(), 6u) << "the starter set, and the won items still parked";
    grid.tiles.clear();
    Seconds(0.4f);
    const std::vector<std::string> list = ProfileList();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[6], "00006009001000");
    EXPECT_EQ(list[7], "00007017001000");
    EXPECT_EQ(StoredCopy(), list);
    EXPECT_EQ(grid.tiles, (std::vector<RecordingGrid::Tile>{{6, 9, 1, 0}, {7, 17, 1, 0}}));
    EXPECT_FALSE(request->IsInGameItemCollect);
}

TEST_F(ItemServiceLifeTest, FramesNamesAndNumbersForTheScreens) {
    MyItemManager* service = CreateService();
    service->ListResIcon = {"resgun", "rescore", "resgear", "resshield", "resenergy", "resaccelerator"};
    struct Case {
        int value;
        const char* frame;
        const char* icon;
        const char* rarity;
        const char* number;
    };
    // Values outside 0 to 5 fall back to the frame and icon of 0 but get an empty rarity name.
    // Numbers are padded to two characters, so 6 gives 06 while -1 and 10 stay as they are.
    const Case cases[] = {
        {0, "frame_NOMAL", "resgun", "Normal", "00"},
        {2, "frame_EPIC", "resgear", "Epic", "02"},
        {5, "frame_DIVINE", "resaccelerator", "Divine", "05"},
        {6, "frame_NOMAL", "resgun", "", "06"},
        {-1, "frame_NOMAL", "resgun", "", "-1"},
        {9, "frame_NOMAL", "resgun", "", "09"},
        {10, "frame_NOMAL", "resgun", "", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(service->GetFrameSprite(c.value), c.frame);
        EXPECT_EQ(service->GetResSpriteByType(c.value), c.icon);
        EXPECT_EQ(MyItemManager::GetRarityName(c.value), c.rarity);
        EXPECT_EQ(MyItemManager::GetNumberstring(c.value), c.number);
    }
    EXPECT_EQ(MyItemManager::GetTxt("ItemAbility_07"), "Heal on hit");
}

TEST_F(ItemServiceLifeTest, TheTapCuePlays) {
    const std::unique_ptr<rs::AudioSystem> audio = rs::AudioSystem::CreateHeadless();
    engine.AddSystem(audio.get());
    MyItemManager::SoundTik();
    EXPECT_EQ(static_cast<rs::HeadlessAudioBackend&>(audio->backend()).CountOf("MenuUi_Tik2"), 1);
    // The engine was given a raw pointer, so the system is taken out before audio is destroyed at
    // the end of the test. EXPECT_EQ does not return on a mismatch, so this line is still reached.
    engine.RemoveSystem(audio.get());
}

}  // namespace
}  // namespace items_test
