#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "items/merge/MergeItemManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/data/Assets.h"
#include "platform/data/SaveStore.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "run/RunFixture.h"
#include "support/InterfaceSystems.h"

namespace items_test {

// Catalogue entries of the shipped database the tables use.
inline constexpr int kScrapCore = 1;
inline constexpr int kScrapShield = 3;
inline constexpr int kFusionCore = 13;
inline constexpr int kAegisShield = 15;
inline constexpr int kWarpBooster = 17;

// One owned item as a test seeds it.
struct Item {
    int catalogueIndex;
    int rarity;
    int level = 1;
    bool equipped = false;
};

// The merge screen from its shipped template on a test canvas (portrait reference, fitted whole
// into any window), over an owned-item list the test seeds, driven by the mouse, with the
// headless sound recorder and the tweens running.
class MergeTest : public rs_test::InterfaceTest<run_test::RunTest> {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        rs::Screen::SetSize(1280, 720);
    }

    static std::string Record(int orderId, const Item& item, bool deleted = false) {
        return GetItemValue::NewItemString(orderId, item.catalogueIndex, item.level, item.rarity,
                                           item.equipped, deleted)
            .value();
    }
    // Records of the given items, order ids in turn.
    static std::vector<std::string> Records(const std::vector<Item>& items) {
        std::vector<std::string> records;
        for (const Item& item : items) {
            records.push_back(Record(static_cast<int>(records.size()), item));
        }
        return records;
    }
    static void SeedList(const std::vector<std::string>& records) {
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = records;
        MyUserData::SaveUsetData(profile);
        rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, records);
    }
    static void SeedItems(const std::vector<Item>& items) { SeedList(Records(items)); }
    // Every task kind once, as the task board leaves the profile, so each counter can be read.
    static void SeedTaskBoard() {
        UserData profile = MyUserData::LoadUserData();
        profile.TaskItemData.clear();
        for (int kind = 0; kind <= static_cast<int>(ETaskType::maxlevelItem); ++kind) {
            ::TaskItemData task;
            task._taskType = static_cast<ETaskType>(kind);
            profile.TaskItemData.push_back(task);
        }
        MyUserData::SaveUsetData(profile);
    }
    static int Counter(ETaskType kind) {
        for (const ::TaskItemData& task : MyUserData::LoadUserData().TaskItemData) {
            if (task._taskType == kind) {
                return task.CurrentTaskExp;
            }
        }
        return -1;
    }
    static std::vector<std::string> ProfileList() { return MyUserData::LoadUserData().ListAllItem; }
    static std::vector<std::string> StoredCopy() {
        return rs::SaveStore::Default().GetStringList(KeySave::KeyMyListItem);
    }

    // The screen opened from the equipment tab's merge button, after its first frames.
    MergeItemManager* OpenScreen() {
        rs::GameObject* canvasObject = rs::GameObject::Create("TestCanvas");
        canvasObject->AddComponent<rs::Canvas>();
        rs::CanvasScaler* scaler = canvasObject->AddComponent<rs::CanvasScaler>();
        scaler->uiScaleMode = rs::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->screenMatchMode = rs::CanvasScaler::ScreenMatchMode::Expand;
        const rs::GameObject* screenTemplate = rs::Assets::LoadTemplate(MergeItemManager::kTemplate);
        EXPECT_NE(screenTemplate, nullptr);
        if (screenTemplate == nullptr) {
            return nullptr;
        }
        rs::GameObject* object = rs::Instantiate(screenTemplate, canvasObject->transform());
        screen = object->GetComponent<MergeItemManager>();
        screen->EnableMerge();
        Frames(2);
        return screen;
    }

    SingerItem* ListTile(int orderId) const {
        for (const rs::Ref<SingerItem>& tile : screen->_listSingerItem) {
            if (tile && tile->InventoryID == orderId) {
                return tile.get();
            }
        }
        return nullptr;
    }
    // Clicks the list tile of that record, as the player taps it.
    void ClickTile(int orderId) {
        SingerItem* tile = ListTile(orderId);
        ASSERT_NE(tile, nullptr) << "no tile for item " << orderId;
        Click(*tile);
    }
    std::string Message() const { return screen->TxtMessage->text; }
    static bool Shown(const rs::Component* element) {
        return element != nullptr && element->gameObject()->activeInHierarchy();
    }
    static bool Shown(const rs::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }

    MergeItemManager* screen = nullptr;
};

}  // namespace items_test
