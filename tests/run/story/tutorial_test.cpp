/*
 * Walks the menu tutorial from its first visit to its end on a small menu built in code.
 * StoreFlags puts the saved state in place, Menu builds the controls and activates the tutorial,
 * and the tests then press buttons and read which control is lifted by a canvas of its own.
 * Progress is checked both in the key-value store and in the user profile.
 */
#include "core/services/KeySave.h"
#include "platform/data/SaveStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "run/EndingsFixture.h"
#include "run/story/TutorialControl.h"

namespace run_test {
namespace {

// The menu's controls the tutorial walks, as stand-ins under one canvas.
class TutorialTest : public RunTest {
protected:
    // Without a parent the control goes under menu, which must exist by then. Each one gets a
    // Button, since Tap presses it without a null check.
    rs::GameObject* Control(const std::string& name, rs::Transform* parent = nullptr) {
        rs::GameObject* object = rs::GameObject::Create(name, parent ? parent : menu->transform());
        object->AddComponent<rs::RectTransform>();
        object->AddComponent<rs::UiImage>();
        object->AddComponent<rs::Button>();
        return object;
    }
    // Has to be called before Menu, because the tutorial picks its starting state when it is
    // activated there.
    void StoreFlags(bool tutUi, bool firstGift) {
        rs::SaveStore& store = rs::SaveStore::Default();
        store.SetBool(KeySave::TutUi, tutUi);
        store.SetBool(KeySave::FirstGift, firstGift);
    }
    TutorialControl* Menu() {
        // Building the menu scene is replaced by a count, so the scene change at the end of the
        // walk shows up as menuLoads = 1.
        buildMenu = [this] { ++menuLoads; };
        menu = rs::GameObject::Create("Menu");
        menu->AddComponent<rs::Canvas>();
        rs::GameObject* object = rs::GameObject::Create("Tutorial", menu->transform());
        // The object stays inactive until its references are filled in.
        object->SetActive(false);
        tutorial = object->AddComponent<TutorialControl>();
        tutorial->HintFx = rs::GameObject::Create("HintFx", menu->transform());
        tutorial->HintFx->SetActive(false);
        tutorial->BlackBgTut = rs::GameObject::Create("Backdrop", menu->transform());
        tutorial->BlackBgTut->SetActive(false);
        tutorial->ShopBtn = Control("ShopBtn");
        rs::GameObject* shop = rs::GameObject::Create("Shop", menu->transform());
        shop->AddComponent<rs::RectTransform>();
        tutorial->ShopScrol = shop->AddComponent<rs::ScrollRect>();
        tutorial->VipChest = Control("VipChest");
        tutorial->VipChestBtn = Control("VipChestBtn");
        tutorial->OpenAgainBtn = Control("OpenAgainBtn");
        tutorial->CollectBtn = Control("CollectBtn");
        tutorial->ItemBtn = Control("ItemBtn");
        tutorial->ItemWarp = rs::GameObject::Create("ItemWarp", menu->transform());
        tile = Control("Tile", tutorial->ItemWarp->transform());
        tutorial->EquipBtn = Control("EquipBtn");
        tutorial->StageBtn = Control("StageBtn");
        object->SetActive(true);
        Frames(1);
        return tutorial;
    }
    static void Tap(const rs::Ref<rs::GameObject>& control) { control->GetComponent<rs::Button>()->Press(); }
    // Gives the sorting order of a control's own canvas, or 0 when it is not lifted. A canvas that
    // is waiting to be destroyed counts as gone, so a test can check right after a tap without
    // running a frame.
    static int LiftOrder(const rs::GameObject* control) {
        const rs::Canvas* lift = control->GetComponent<rs::Canvas>();
        return lift != nullptr && !lift->destroyPending() && lift->overrideSorting ? lift->sortingOrder : 0;
    }

    rs::GameObject* menu = nullptr;
    rs::GameObject* tile = nullptr;
    TutorialControl* tutorial = nullptr;
    int menuLoads = 0;
};

TEST_F(TutorialTest, TheFirstVisitMakesTheEntriesAndStartsNothing) {
    Menu();
    rs::SaveStore& store = rs::SaveStore::Default();
    ASSERT_TRUE(store.HasKey(KeySave::TutUi));
    // The defaults are the opposite of what is expected, so an entry that was not written fails: a
    // missing TutUi would read true and a missing TutItem -1.
    EXPECT_FALSE(store.GetBool(KeySave::TutUi, true));
    EXPECT_EQ(store.GetInt(KeySave::TutItem, -1), 0);
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_FALSE(profile.TutUi);
    EXPECT_EQ(profile.TutItem, 0);
    EXPECT_FALSE(tutorial->BlackBgTut->activeSelf());
    EXPECT_EQ(LiftOrder(tutorial->ShopBtn.get()), 0);
    EXPECT_TRUE(tutorial->Bound());
}

TEST_F(TutorialTest, AGiftTakenBeforeTheChestStepStartsTheTutorialOnTheShop) {
    StoreFlags(false, true);
    Menu();
    EXPECT_TRUE(tutorial->BlackBgTut->activeSelf());
    EXPECT_EQ(LiftOrder(tutorial->ShopBtn.get()), 10);
    EXPECT_TRUE(tutorial->HintFx->activeSelf());
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_TRUE(profile.IsNewTutUi);
    EXPECT_TRUE(profile.FirstGift);
}

TEST_F(TutorialTest, TheWalkLocksCollectEquipsThreeTimesAndEndsOnTheStageScreen) {
    StoreFlags(false, false);
    Menu();
    EXPECT_FALSE(tutorial->BlackBgTut->activeSelf());
    tutorial->EnableTut1();  // the welcome gift was collected
    Tap(tutorial->ShopBtn);
    EXPECT_EQ(LiftOrder(tutorial->ShopBtn.get()), 0);
    EXPECT_EQ(LiftOrder(tutorial->VipChest.get()), 10);
    EXPECT_EQ(LiftOrder(tutorial->VipChestBtn.get()), 11);
    Tap(tutorial->VipChestBtn);
    EXPECT_TRUE(rs::SaveStore::Default().GetBool(KeySave::TutUi, false));
    EXPECT_TRUE(MyUserData::LoadUserData().TutUi);
    EXPECT_FALSE(tutorial->BlackBgTut->activeSelf());

    Tap(tutorial->CollectBtn);
    Tap(tutorial->OpenAgainBtn);
    Tap(tutorial->CollectBtn);
    // Collect needs two open-agains: the first two presses of it leave the backdrop hidden, and
    // the third, after the second open-again, moves on to the item button.
    EXPECT_FALSE(tutorial->BlackBgTut->activeSelf()) << "collect stays locked after one open-again";
    Tap(tutorial->OpenAgainBtn);
    Tap(tutorial->CollectBtn);
    EXPECT_TRUE(tutorial->BlackBgTut->activeSelf());
    EXPECT_EQ(LiftOrder(tutorial->ItemBtn.get()), 10);

    Tap(tutorial->ItemBtn);
    for (int equip = 1; equip <= 3; ++equip) {
        SCOPED_TRACE(equip);
        // A frame runs before the tile is looked at, and 0.6 s pass below before the hint has to
        // stand on the equip button.
        Frames(1);
        ASSERT_EQ(LiftOrder(tile), 10);
        Tap(tile);
        EXPECT_EQ(LiftOrder(tutorial->EquipBtn.get()), 10);
        Seconds(0.6f);
        EXPECT_TRUE(tutorial->HintFx->activeSelf());
        EXPECT_EQ(tutorial->HintFx->transform()->position(), tutorial->EquipBtn->transform()->position());
        Tap(tutorial->EquipBtn);
        // Only the third equip lifts the stage button; after the first two it must still read 0
        // and the tile is lifted again.
        EXPECT_EQ(LiftOrder(tutorial->StageBtn.get()), equip == 3 ? 10 : 0);
        Seconds(0.2f);
    }
    Tap(tutorial->StageBtn);
    EXPECT_TRUE(tutorial->IsEndTut);
    EXPECT_FALSE(tutorial->BlackBgTut->activeSelf());
    Frames(1);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(TutorialTest, AfterTheChestStepNothingIsBoundOnLaterVisits) {
    StoreFlags(true, true);
    for (int visit = 0; visit < 2; ++visit) {  // the second visit answers from the profile
        SCOPED_TRACE(visit);
        Menu();
        EXPECT_FALSE(tutorial->Bound());
        Tap(tutorial->ShopBtn);
        EXPECT_EQ(LiftOrder(tutorial->VipChest.get()), 0);
        EXPECT_FALSE(tutorial->BlackBgTut->activeSelf());
        // The next visit builds a fresh menu, so only saved data carries over.
        engine.world().DestroyAll();
    }
    EXPECT_TRUE(MyUserData::LoadUserData().IsNewTutUi);
}

}  // namespace
}  // namespace run_test
