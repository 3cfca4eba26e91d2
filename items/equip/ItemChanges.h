#pragma once

#include <string>
#include <vector>

#include "core/services/ItemEnums.h"

struct MyGameData;
struct UserData;

// What the player does to one owned item from its details: equip or take off, raise its level by
// one or by as many as affordable, and reset it to level 1 with a full refund. Each works on the
// stored list and wallet and saves both copies of the list; none acts before "KeyMyListItem" exists.
class ItemChanges {
public:
    struct EquipOutcome {
        bool changed = false;
        bool equipped = false;  // the item is equipped now
        EItemType type = EItemType::Weapon;
    };
    enum class UpgradeOutcome { Nothing, Shortfall, Upgraded };
    struct UpgradeResult {
        UpgradeOutcome outcome = UpgradeOutcome::Nothing;
        int levels = 0;
    };

    // Equipping takes every other item of the same type off; the whole edited list is saved.
    static EquipOutcome EquipUnquip(int orderId);
    static UpgradeResult Upgrade(int orderId, bool max);
    // Whether the item was reset (its refund paid and its level set to 1).
    static bool Reset(int orderId);

    // The wallet id of an item type's upgrade resource.
    static std::string ResourceId(EItemType type);
    // Raises every "maxlevelItem" counter of the profile that holds less than the level.
    static void RaiseMaxLevelCounter(UserData& profile, int level);

private:
    static bool Initialised();
    static bool InList(const std::vector<std::string>& list, int orderId);
    static void SaveList(const std::vector<std::string>& list);
    static UpgradeResult Pay(int level, int rarity, EItemType type, bool max);
};
