/*
 * Carries out equip, upgrade and reset on one owned item, addressed by its position in the stored
 * list. Each operation first checks that the list exists, the game data loads, the position is in
 * range and the catalogue knows the item, and otherwise returns without changing anything. Equip
 * and upgrade edit a loaded copy of the list, then write it to the profile and to the separate
 * item list in one transaction. Upgrades are charged by Pay before the new level is written; reset
 * pays back through the wallet.
 */
#include "items/equip/ItemChanges.h"

#include "core/services/CurrencyTags.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

namespace {

const std::string kCoins = CurrencyId(ETagMoney::coins);

}  // namespace

bool ItemChanges::Initialised() {
    return rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem);
}

// The size is cast to int so that the comparison stays signed. A list of 3 accepts 0 to 2.
bool ItemChanges::InList(const std::vector<std::string>& list, int orderId) {
    return orderId >= 0 && orderId < static_cast<int>(list.size());
}

// The cast relies on both enums giving an item type and its resource the same number; reordering
// one alone would charge the wrong resource.
std::string ItemChanges::ResourceId(EItemType type) {
    return CurrencyId(static_cast<EtagResource>(type));
}

void ItemChanges::SaveList(const std::vector<std::string>& list) {
    // The profile is loaded afresh so that saving it changes the item list and keeps the other
    // fields as stored.
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = list;
    // Both copies in one commit, so the two never disagree after a crash.
    const bool saved = rs::SaveStore::Default().InTransaction([&] {
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(list);
    });
    if (!saved) {
        rs::DevLog().error("the changed item list could not be saved durably");
    }
}

// The type in the result is meaningful only when changed is true; an early return leaves it at the
// default Weapon.
ItemChanges::EquipOutcome ItemChanges::EquipUnquip(int orderId) {
    EquipOutcome outcome;
    const MyGameData* data = MyGameData::Load();
    if (!Initialised() || data == nullptr) {
        return outcome;
    }
    std::vector<std::string> list = GetItemValue::LoadListItemString();
    if (!InList(list, orderId)) {
        return outcome;
    }
    const MyIten* item = GetItemValue::CatalogueItem(data, list[static_cast<size_t>(orderId)]);
    if (item == nullptr) {
        return outcome;
    }
    outcome.type = item->ItemType;
    // A reference into the list, so assigning to it edits the list that is saved below; the list
    // must not grow or shrink meanwhile.
    std::string& record = list[static_cast<size_t>(orderId)];
    if (GetItemValue::IsUsed(record)) {
        record = GetItemValue::SetUnquipEquipItemString(record, false);
    } else {
        // Runs while the chosen record is still off. If records 0 and 2 share a type and 0 is in
        // use, equipping 2 first takes 0 off, then puts 2 on. Records without a catalogue item are
        // left alone.
        for (std::string& other : list) {
            const MyIten* otherItem = GetItemValue::CatalogueItem(data, other, false);
            if (otherItem != nullptr && otherItem->ItemType == outcome.type && GetItemValue::IsUsed(other)) {
                other = GetItemValue::SetUnquipEquipItemString(other, false);
            }
        }
        record = GetItemValue::SetUnquipEquipItemString(record, true);
        outcome.equipped = true;
    }
    SaveList(list);
    outcome.changed = true;
    return outcome;
}

// Prices one level, or with max as many as the balances and rarity allow, and charges both
// currencies or neither. With 100 coins against a price of 80, but 5 of the resource against 8,
// the result is Shortfall and nothing is taken.
ItemChanges::UpgradeResult ItemChanges::Pay(int level, int rarity, EItemType type, bool max) {
    const std::string resource = ResourceId(type);
    const int coins = Wallet::GetCurrency(kCoins);
    const int res = Wallet::GetCurrency(resource);
    int levels = 1;
    int coinPrice = GetItemValue::GetX1UpgradePrice(level);
    int resPrice = GetItemValue::GetX1UpgradeRes(level);
    if (max) {
        levels = GetItemValue::GetMaxLvUpgrade(level, coins, res, rarity);
        coinPrice = GetItemValue::GetMaxCoinUpgrade(level, coins, res, rarity);
        resPrice = GetItemValue::GetMaxResUpgrade(level, coins, res, rarity);
    }
    if (coins < coinPrice || res < resPrice) {
        return {UpgradeOutcome::Shortfall, 0};
    }
    if (levels <= 0) {
        return {};
    }
    // The check above guarantees that neither subtraction goes below 0.
    Wallet::SetCurrency(kCoins, coins - coinPrice);
    Wallet::SetCurrency(resource, res - resPrice);
    return {UpgradeOutcome::Upgraded, levels};
}

void ItemChanges::RaiseMaxLevelCounter(UserData& profile, int level) {
    // Found by its kind: the task list is empty until the task board first fills it.
    for (::TaskItemData& task : profile.TaskItemData) {
        // The counter only rises: level 7 lifts a 5 to 7, while level 3 leaves it at 5.
        if (task._taskType == ETaskType::maxlevelItem && task.CurrentTaskExp < level) {
            task.CurrentTaskExp = level;
        }
    }
}

ItemChanges::UpgradeResult ItemChanges::Upgrade(int orderId, bool max) {
    const MyGameData* data = MyGameData::Load();
    if (!Initialised() || data == nullptr) {
        return {};
    }
    std::vector<std::string> list = GetItemValue::LoadListItemString();
    if (!InList(list, orderId)) {
        return {};
    }
    const std::string& record = list[static_cast<size_t>(orderId)];
    const MyIten* item = GetItemValue::CatalogueItem(data, record);
    const int level = GetItemValue::ItemLevel(record);
    const int rarity = GetItemValue::RarityID(record);
    // No levels left, such as level 20 of a maximum 20, ends here before any payment.
    if (item == nullptr || GetItemValue::MaxLevel(rarity) - level <= 0) {
        return {};
    }
    const UpgradeResult paid = Pay(level, rarity, item->ItemType, max);
    if (paid.outcome != UpgradeOutcome::Upgraded) {
        return paid;
    }
    // The level rises by what was paid for: level 4 with 3 levels paid reaches 7.
    const int reached = level + paid.levels;
    for (std::string& each : list) {
        // Matches the order id inside the record, whereas the price came from the record at that
        // position, so the two must agree.
        if (GetItemValue::OrderID(each) == orderId) {
            each = GetItemValue::SetLevelString(each, reached);
        }
    }
    // The list and the task counter go into the same loaded profile, so one save carries both.
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = list;
    RaiseMaxLevelCounter(profile, reached);
    const bool saved = rs::SaveStore::Default().InTransaction([&] {
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(list);
    });
    if (!saved) {
        rs::DevLog().error("the upgrade of item {} could not be saved durably", orderId);
    }
    return paid;
}

bool ItemChanges::Reset(int orderId) {
    const MyGameData* data = MyGameData::Load();
    if (!Initialised() || data == nullptr) {
        return false;
    }
    const std::vector<std::string> list = GetItemValue::LoadListItemString();
    if (!InList(list, orderId)) {
        return false;
    }
    const std::string& record = list[static_cast<size_t>(orderId)];
    const MyIten* item = GetItemValue::CatalogueItem(data, record);
    if (item == nullptr) {
        return false;
    }
    // Read before the level is set to 1, because the refund depends on it. An item already at
    // level 1 also passes through and returns true.
    const int level = GetItemValue::ItemLevel(record);
    Wallet::AddCurrency(kCoins, GetItemValue::GetResetCoin(level));
    Wallet::AddCurrency(ResourceId(item->ItemType), GetItemValue::GetResetRes(level));
    GetItemValue::SetItemLevel(orderId, 1);
    return true;
}
