/*
 * Prepares opponents, profiles and the opened menu for the arena tests, and reads the built rows
 * back. A test usually calls ArenaProfile, OpenMenuWithArena, FillCache and OpenArena in that
 * order; OpenArena and the row readers dereference arena, which is null until the menu has been
 * opened. Record and Records take their items from the game catalogue that SetUp loads.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/MyGameData.h"
#include "live/arena/PopupArenaManager.h"
#include "live/cloud/CloudFixture.h"
#include "run/tank/TankModel.h"

namespace live_test {

// The menu with the arena, signed in as "player-b", over an opponent cache the test fills.
class ArenaTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        data = MyGameData::Load();
        ASSERT_NE(data, nullptr);
    }

    // The first catalogue index of the type, and of a weapon of the tier given.
    int CatalogueIndex(EItemType type, float tier = 0) const {
        for (size_t i = 0; i < data->AllItemData.size(); ++i) {
            const MyIten& item = data->AllItemData[i];
            // A tier of 0 switches the tier check off, so the first entry of the type is taken. If
            // nothing matches, the result is -1.
            if (item.ItemType == type && (tier == 0 || item.TypeUnique == tier)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::string Item(EItemType type, int level = 1, int rarity = 0, float tier = 0) const {
        return GetItemValue::NewItemString(0, CatalogueIndex(type, tier), level, rarity, true, false).value();
    }
    // UserScore follows the level, so level 5 gives 105. weaponTier selects the weapon, from which
    // a duel derives the opponent's tank: tier 3 becomes tank id 2.
    LeaderboarUserData Record(const std::string& uid, int level, float power, float weaponTier = 1) const {
        LeaderboarUserData record;
        record.Uid = uid;
        record.UserName = "Name " + uid;
        record.Level = level;
        record.PlayerPow = power;
        record.UserScore = 100 + level;
        record.ListItemUse = {Item(EItemType::Weapon, 3, 1, weaponTier), Item(EItemType::Core),
                              Item(EItemType::Gear)};
        return record;
    }
    // count records of the level given, powers falling from the first.
    std::vector<LeaderboarUserData> Records(int count, int level, const std::string& prefix = "p") const {
        std::vector<LeaderboarUserData> list;
        for (int i = 0; i < count; ++i) {
            // Powers run 10000, 9999, 9998 and so on, without ties, so the order by power is known
            // in advance.
            list.push_back(Record(prefix + std::to_string(i), level, 10000.0f - static_cast<float>(i)));
        }
        return list;
    }
    static void FillCache(const std::vector<LeaderboarUserData>& list) {
        PlayModeControl::_instance->SaveAllUserData(list);
    }

    // A profile that may enter: chapter 7 and the level given.
    void ArenaProfile(int level = 5, const std::function<void(UserData&)>& change = {}) {
        Profile(7, now.AddDays(-20), [&](UserData& profile) {
            profile.PlayerLevel = level;
            // Runs after the level is set, so a test can override what is prepared here, as the
            // gate test does with LastUnlockChapter.
            if (change) {
                change(profile);
            }
        });
    }
    void OpenMenuWithArena() {
        OpenMenuWithCloud();
        arena = PopupArenaManager::_instance.get();
        ASSERT_NE(arena, nullptr);
    }
    // Taps the entry button and waits out the opening's delay.
    void OpenArena() {
        ClickOn(*arena->ShowDuelBtn);
        // The delay is in seconds, counted at 60 frames each. The cast drops any fraction, and the
        // 4 extra frames make up for that and let the opening finish.
        Frames(static_cast<int>(PopupArenaManager::kOpenDelay * 60) + 4);
    }
    // Rows come in child order. Children without a DuelItem are passed over, so they do not
    // disturb counts or indices.
    std::vector<DuelItem*> DuelRows() const {
        std::vector<DuelItem*> rows;
        for (rs::Transform* child : arena->WarpListDuel->children()) {
            if (DuelItem* row = child->gameObject()->GetComponent<DuelItem>()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    std::vector<LeaderboardItem*> BoardRows() const {
        std::vector<LeaderboardItem*> rows;
        for (rs::Transform* child : arena->WarpLeaderBoard->children()) {
            if (LeaderboardItem* row = child->gameObject()->GetComponent<LeaderboardItem>()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    const MyGameData* data = nullptr;
    // Not owned; set by OpenMenuWithArena from the popup's own instance.
    PopupArenaManager* arena = nullptr;
};

}  // namespace live_test
