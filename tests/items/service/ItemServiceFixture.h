#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyIten.h"
#include "core/services/MyUserData.h"
#include "items/service/ItemAddedListener.h"
#include "items/service/MyItemManager.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/GameObject.h"
#include "run/RunFixture.h"

namespace items_test {

// Remembers every record the service reports, as a grid would make its tiles.
class RecordingGrid : public ItemAddedListener {
public:
    struct Tile {
        int orderId;
        int catalogueIndex;
        int level;
        int rarity;
        bool operator==(const Tile&) const = default;
    };
    void OnItemAdded(int orderId, const MyIten& entry, int level, int rarity) override {
        tiles.push_back({orderId, entry.IdInMyGameData, level, rarity});
    }
    std::vector<Tile> tiles;
};

// The item service in the menu scene over a save directory of its own, with the shipped game
// database unless a test gives it a catalogue; a grid recorder listens to its adds.
class ItemServiceTest : public run_test::RunTest {
protected:
    using GridSlot = Corvex::HookSlot<ItemAddedListener>;

    void SetUp() override {
        RunTest::SetUp();
        GridSlot::Install(&grid);
    }
    void TearDown() override {
        GridSlot::Uninstall(&grid);
        RunTest::TearDown();
    }

    // A service object; its first frame (the starter equipment) runs on the next frame.
    MyItemManager* CreateService() {
        return rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
    }
    // The service after its first frame.
    MyItemManager* StartedService() {
        MyItemManager* service = CreateService();
        Frames(1);
        return service;
    }

    // Every task kind once, so each counter can be read back.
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
    static std::map<ETaskType, int> Counters() {
        std::map<ETaskType, int> counters;
        for (const ::TaskItemData& task : MyUserData::LoadUserData().TaskItemData) {
            counters[task._taskType] = task.CurrentTaskExp;
        }
        return counters;
    }
    static void SeedList(const std::vector<std::string>& records, bool withCopy = true) {
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = records;
        MyUserData::SaveUsetData(profile);
        if (withCopy) {
            rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, records);
        }
    }
    static std::vector<std::string> ProfileList() { return MyUserData::LoadUserData().ListAllItem; }
    static std::vector<std::string> StoredCopy() {
        return rs::SaveStore::Default().GetStringList(KeySave::KeyMyListItem);
    }
    static bool HasCopy() { return rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem); }

    // A small catalogue: index i holds the given ItemUniqueID.
    static MyGameData Catalogue(const std::vector<int>& uniqueIds) {
        MyGameData data;
        for (size_t i = 0; i < uniqueIds.size(); ++i) {
            MyIten entry;
            entry.ItemUniqueID = uniqueIds[i];
            entry.IdInMyGameData = static_cast<int>(i);
            entry.Name = "Item " + std::to_string(i);
            data.AllItemData.push_back(entry);
        }
        return data;
    }

    RecordingGrid grid;
};

}  // namespace items_test
