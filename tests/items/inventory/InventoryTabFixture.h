#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/equip/ItemChanges.h"
#include "items/equip/TopBarRefreshHook.h"
#include "items/inventory/InventoryTab.h"
#include "items/service/MyItemManager.h"
#include "items/totals/TankUi.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/data/Assets.h"
#include "platform/data/SaveStore.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "run/RunFixture.h"
#include "support/InterfaceSystems.h"

namespace items_test {

// Counts the top bar's refreshes, as the menu's top bar would redraw its balances.
class CountingTopBar : public TopBarRefreshHook {
public:
    void IntitInfo() override { ++refreshes; }
    int refreshes = 0;
};

// The equipment tab from its shipped template on a test canvas scaled for a 1080 x 1920 screen,
// the item service beside it and the tank preview in the world, over records the test seeds;
// the player's mouse and keys go through the scripted input.
class InventoryTabTest : public rs_test::InterfaceTest<run_test::RunTest> {
protected:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    void SetUp() override {
        InterfaceTest::SetUp();
        rs::Screen::SetSize(kScreenWidth, kScreenHeight);
        Corvex::HookSlot<TopBarRefreshHook>::Install(&topBar);
        MyEventManager::EventShowMessage.Add(this,
                                             [this](const std::string& text) { messages.push_back(text); });
    }
    void TearDown() override {
        MyEventManager::EventShowMessage.Remove(this);
        Corvex::HookSlot<TopBarRefreshHook>::Uninstall(&topBar);
        InterfaceTest::TearDown();
    }

    static std::string Record(int orderId, int index, int level, int rarity, bool equipped = false,
                              bool deleted = false) {
        return *GetItemValue::NewItemString(orderId, index, level, rarity, equipped, deleted);
    }
    // The six starter items, equipped, then the given free records (their order ids follow).
    static std::vector<std::string> StarterPlus(const std::vector<std::pair<int, int>>& freeIndexRarity,
                                                int level = 1) {
        std::vector<std::string> list;
        for (int index = 0; index < 6; ++index) {
            list.push_back(Record(index, index, 1, 0, true));
        }
        for (const auto& [index, rarity] : freeIndexRarity) {
            list.push_back(Record(static_cast<int>(list.size()), index, level, rarity));
        }
        return list;
    }
    static void SeedList(const std::vector<std::string>& records) {
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = records;
        MyUserData::SaveUsetData(profile);
        rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, records);
    }
    static std::vector<std::string> ProfileList() { return MyUserData::LoadUserData().ListAllItem; }
    static std::vector<std::string> StoredCopy() {
        return rs::SaveStore::Default().GetStringList(KeySave::KeyMyListItem);
    }
    static void SetBalances(int coins, int resource, const char* resourceId = "resgun") {
        Wallet::SetCurrency("coins", coins);
        Wallet::SetCurrency(resourceId, resource);
    }

    // The tab on its canvas, the service and the preview; the service's first frame builds the tab.
    InventoryTab* OpenTab() {
        canvas = rs::GameObject::Create("MenuCanvas");
        canvas->AddComponent<rs::Canvas>();
        auto* scaler = canvas->AddComponent<rs::CanvasScaler>();
        scaler->uiScaleMode = rs::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->screenMatchMode = rs::CanvasScaler::ScreenMatchMode::Expand;
        const rs::GameObject* tabTemplate = rs::Assets::LoadTemplate(InventoryTab::kTemplate);
        EXPECT_NE(tabTemplate, nullptr);
        tab = rs::Instantiate(tabTemplate, canvas->transform())->GetComponent<InventoryTab>();
        rs::Instantiate(rs::Assets::LoadTemplate("Prefab_Menu/TankPreview"));
        service = rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
        Frames(1);
        return tab;
    }

    void TapKey(rs::KeyCode key) {
        script.TapKey(key);
        Frames(2);
    }

    // The grid's tiles in their order, the ones on their way out left aside.
    std::vector<SingerItem*> Tiles() const {
        std::vector<SingerItem*> tiles;
        const rs::Transform* group = tab->ItemGroup.get();
        for (int child = 0; child < group->childCount(); ++child) {
            rs::GameObject* object = group->GetChild(child)->gameObject();
            if (object->activeSelf()) {
                tiles.push_back(object->GetComponent<SingerItem>());
            }
        }
        return tiles;
    }
    SingerItem* TileOf(int orderId) const {
        for (SingerItem* tile : Tiles()) {
            if (tile->InventoryID == orderId) {
                return tile;
            }
        }
        return nullptr;
    }
    EquipItem& Slot(EItemType type) const { return *tab->ListEquipItem[static_cast<size_t>(type)]; }
    PopUpDetailItem& Popup() const { return *tab->PopupDetailItem; }
    bool Shown(const rs::Component* element) const {
        return element != nullptr && element->gameObject()->activeInHierarchy();
    }
    bool Shown(const rs::GameObject* object) const {
        return object != nullptr && object->activeInHierarchy();
    }
    // Opens an item's details by clicking its tile, or its slot when it is equipped, and lets the
    // popup's first half second pass (its upgrade button waits that long after it first shows).
    void OpenDetails(int orderId) {
        if (SingerItem* tile = TileOf(orderId)) {
            Click(*tile);
        } else {
            for (const rs::Ref<EquipItem>& slot : tab->ListEquipItem) {
                if (slot && Shown(slot.get()) && slot->InventoryID == orderId) {
                    Click(*slot);
                }
            }
        }
        ASSERT_TRUE(Shown(tab->PopupDetailItem.get())) << "details of item " << orderId;
        Seconds(0.6f);
    }
    static int StoredLevel(int orderId) {
        return GetItemValue::ItemLevel(ProfileList()[static_cast<size_t>(orderId)]);
    }

    CountingTopBar topBar;
    std::vector<std::string> messages;
    rs::GameObject* canvas = nullptr;
    InventoryTab* tab = nullptr;
    MyItemManager* service = nullptr;
};

}  // namespace items_test
