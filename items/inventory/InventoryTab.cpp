/*
 * Keeps the equipment tab in step with the saved item list. A rebuild loads the list, sorts it
 * into a grid of pooled tiles and fills the equipped slots from it. Equip, upgrade and reset go to
 * ItemChanges first, and only a reported change closes or refills the popup and rebuilds the grid.
 * The pool and its used count are shared by the rebuild and by OnItemAdded, so a rebuild zeroes
 * the count before it takes tiles and hides the spares after.
 */
#include "items/inventory/InventoryTab.h"

#include <algorithm>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/equip/ItemChanges.h"
#include "items/equip/TopBarRefreshHook.h"
#include "items/inventory/ItemSprites.h"
#include "items/inventory/MergeScreenHook.h"
#include "items/totals/TankUi.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(InventoryTab);

namespace {

constexpr int kRarityCount = 6;
constexpr const char* kNotEnough = "Txt_NotRes";

// Only the key's presence is tested, not what the list holds. Until the key exists, a rebuild
// makes no tiles and leaves the equipped slots untouched.
bool Initialised() {
    return rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem);
}

// For each position in turn, every later record whose key is larger changes places with it.
template <class Key>
void ExchangeSort(std::vector<std::string>& records, Key key) {
    // Keys are read once up front and swapped along with their records, so key(record) runs once
    // per record rather than once per comparison.
    std::vector<int> keys;
    keys.reserve(records.size());
    for (const std::string& record : records) {
        keys.push_back(key(record));
    }
    // Not stable: with keys 1a, 1b, 2 the 2 changes places with 1a and the result is 2, 1b, 1a.
    // Writing d + 1 < size() keeps an empty list from wrapping the unsigned bound below zero.
    for (size_t d = 0; d + 1 < records.size(); ++d) {
        for (size_t f = d + 1; f < records.size(); ++f) {
            if (keys[d] < keys[f]) {
                std::swap(keys[d], keys[f]);
                std::swap(records[d], records[f]);
            }
        }
    }
}

int CoinBalance() {
    return Wallet::GetCurrency("coins");
}

int ResourceBalance(EItemType type) {
    return Wallet::GetCurrency(ItemChanges::ResourceId(type));
}

}  // namespace

void InventoryTab::Awake() {
    if (!_instance) {
        _instance = this;
    }
    Corvex::HookSlot<ItemScreenHook>::Install(this);
    Corvex::HookSlot<ItemAddedListener>::Install(this);
    if (MergeButton) {
        MergeButton->onClick.Add(this, &InventoryTab::OnClickMerge);
    }
    PlaceMergeScreen();
}

void InventoryTab::PlaceMergeScreen() {
    if (!MergeScreenPrefab || mergeScreen_) {
        return;
    }
    // Placed shown for a moment, so the screen wakes and answers the badge before it is first opened.
    mergeScreen_ = rs::Instantiate(MergeScreenPrefab.get(), transform());
    mergeScreen_->SetActive(false);
}

void InventoryTab::OnClickMerge() {
    Corvex::HookSlot<MergeScreenHook>::Get().EnableMerge();
}

void InventoryTab::OnDestroy() {
    Corvex::HookSlot<ItemScreenHook>::Uninstall(this);
    Corvex::HookSlot<ItemAddedListener>::Uninstall(this);
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

// One pass per rarity from 5 down to 0 collects its records and sorts them by catalogue index, so
// a rarity outside that range gets no place in the result. The sort beforehand still matters for
// ties: it decides the order in which records of equal rarity and index reach the second sort.
std::vector<std::string> InventoryTab::SortItemInlist(std::vector<std::string> list) {
    ExchangeSort(list, [](const std::string& record) { return GetItemValue::RarityID(record); });
    std::vector<std::string> ordered;
    ordered.reserve(list.size());
    for (int rarity = kRarityCount - 1; rarity >= 0; --rarity) {
        std::vector<std::string> same;
        for (const std::string& record : list) {
            if (GetItemValue::RarityID(record) == rarity) {
                same.push_back(record);
            }
        }
        ExchangeSort(same, [](const std::string& record) { return GetItemValue::ItemDataID(record); });
        ordered.insert(ordered.end(), same.begin(), same.end());
    }
    return ordered;
}

// Integer division counts full rows only: 19 records give 3 * 245 + 1785 = 2520, raised to the
// 2700 minimum, while 20 give 4 * 245 + 1785 = 2765.
float InventoryTab::ContentHeight(int records) {
    return std::max(kMinHeight, static_cast<float>(records / kColumns) * kRowHeight + kBaseHeight);
}

int InventoryTab::CountNotDeleted(const std::vector<std::string>& list) {
    return static_cast<int>(std::count_if(
        list.begin(), list.end(), [](const std::string& record) { return !GetItemValue::IsDel(record); }));
}

void InventoryTab::SizeContent(int records) const {
    const float height = ContentHeight(records);
    if (ItemContentwrap) {
        ItemContentwrap->sizeDelta = {0, height};
        ItemContentwrap->SetAnchoredPosition({0, height / 2});
    }
    if (_scroll) {
        _scroll->ScrollToTop();
    }
}

void InventoryTab::CheckHeightItemList() {
    if (Initialised()) {
        SizeContent(CountNotDeleted(GetItemValue::LoadListItemString()));
    }
}

std::string InventoryTab::FrameSprite(int rarity) const {
    return SingerItemPrefab ? SingerItemPrefab->FrameSprite(rarity) : ItemSprites::Frame(rarity);
}

// An index outside the tab's own list takes its first icon; only an empty list falls back to the
// names in ItemSprites.
std::string InventoryTab::ResourceIcon(EItemType type) const {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(ListResIcon.size())) {
        return ListResIcon[static_cast<size_t>(index)];
    }
    return ListResIcon.empty() ? ItemSprites::ResourceIcon(index) : ListResIcon.front();
}

// Hands out the next pooled tile and counts it as used, making a new one only when the whole pool
// is taken. Dead references met on the way are dropped. Callers must have checked SingerItemPrefab
// and ItemGroup, as CreateTile does, because neither is checked here.
SingerItem* InventoryTab::NextTile() {
    while (usedTiles_ < tilePool_.size() && !tilePool_[usedTiles_]) {
        tilePool_.erase(tilePool_.begin() + static_cast<std::ptrdiff_t>(usedTiles_));  // removed elsewhere
    }
    if (usedTiles_ == tilePool_.size()) {
        tilePool_.emplace_back(rs::Instantiate(SingerItemPrefab.get(), ItemGroup.get()));
    }
    return tilePool_[usedTiles_++].get();
}

void InventoryTab::CreateTile(const MyIten& item, int orderId, int level, int rarity) {
    if (!SingerItemPrefab || !ItemGroup) {
        return;
    }
    SingerItem* tile = NextTile();
    tile->transform()->SetLocalScale({1, 1, 1});
    tile->Show(item, orderId, level, rarity);
    tile->gameObject()->SetActive(true);  // the authored tile and the pool's spares wait hidden
}

// The tile goes after those already used, outside the sorted order, and neither the content height
// nor listProperty is updated; the next rebuild sorts it in.
void InventoryTab::OnItemAdded(int orderId, const MyIten& entry, int level, int rarity) {
    CreateTile(entry, orderId, level, rarity);
}

void InventoryTab::BuildTiles(const std::vector<std::string>& list, const MyGameData& data) {
    for (const std::string& record : SortItemInlist(list)) {
        if (GetItemValue::IsUsed(record) || GetItemValue::IsDel(record)) {
            continue;
        }
        if (const MyIten* item = GetItemValue::CatalogueItem(&data, record)) {
            CreateTile(*item, GetItemValue::OrderID(record), GetItemValue::ItemLevel(record),
                       GetItemValue::RarityID(record));
        }
    }
}

// Counts the active children of ItemGroup, not the pool, so hidden spares are left out and any
// other active child is included.
int InventoryTab::TileCount() const {
    if (!ItemGroup) {
        return 0;
    }
    int tiles = 0;
    for (int child = 0; child < ItemGroup->childCount(); ++child) {
        tiles += ItemGroup->GetChild(child)->gameObject()->activeSelf() ? 1 : 0;
    }
    return tiles;
}

void InventoryTab::HideSpareTiles() {
    for (size_t spare = usedTiles_; spare < tilePool_.size(); ++spare) {
        if (tilePool_[spare]) {
            tilePool_[spare]->gameObject()->SetActive(false);  // out of the grid's layout and count
        }
    }
}

void InventoryTab::ClearListItem() {
    usedTiles_ = 0;
    HideSpareTiles();
}

void InventoryTab::StartInintAllItem() {
    // The tiles are refilled in place and only the ones left over hidden: the grid ends as if it
    // had been emptied and rebuilt, without switching every tile off and on again.
    usedTiles_ = 0;
    const MyGameData* data = MyGameData::Load();
    const bool initialised = Initialised() && data != nullptr;
    listProperty = GetItemValue::LoadListItemString();
    // Without a saved list or a catalogue no tile is taken, the count stays 0 and HideSpareTiles
    // empties the grid; the badge and the totals are refreshed regardless.
    if (initialised) {
        SizeContent(CountNotDeleted(listProperty));
        BuildTiles(listProperty, *data);
    }
    HideSpareTiles();
    if (MergeNotiObj) {
        MergeNotiObj->SetActive(Corvex::HookSlot<MergeScreenHook>::Get().IsMergeAllReady());
    }
    if (Totals) {
        Totals->InitDamageInfo(listProperty);
    }
    if (initialised) {
        FillSlots(listProperty, *data);
    }
}

int InventoryTab::GetItemSlotById(int catalogueIndex) const {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr || catalogueIndex < 0 ||
        catalogueIndex >= static_cast<int>(data->AllItemData.size())) {
        return 0;
    }
    const int type = static_cast<int>(data->AllItemData[static_cast<size_t>(catalogueIndex)].ItemType);
    // 0 stands for type 0 as well as for a missing catalogue, a bad index or a type above 5, so
    // the caller cannot tell these apart.
    return type >= 1 && type <= 5 ? type : 0;
}

void InventoryTab::HideSlots() const {
    for (const rs::Ref<EquipItem>& slot : ListEquipItem) {
        if (slot) {
            slot->gameObject()->SetActive(false);
        }
    }
}

// Two passes are needed: the first hides the slot of each type found in the list, the second shows
// those with an equipped record. In a single pass, an unequipped record late in the list would
// hide the slot an earlier equipped one had filled. If two records of one type are equipped, the
// later one is shown. ResetListItem also covers types without any record by hiding all slots
// first.
void InventoryTab::FillSlots(const std::vector<std::string>& list, const MyGameData& data) const {
    const auto slotOf = [this](EItemType type) -> EquipItem* {
        const int index = static_cast<int>(type);
        return index >= 0 && index < static_cast<int>(ListEquipItem.size())
                   ? ListEquipItem[static_cast<size_t>(index)].get()
                   : nullptr;
    };
    for (const std::string& record : list) {
        const MyIten* item = GetItemValue::CatalogueItem(&data, record, false);
        if (EquipItem* slot = item ? slotOf(item->ItemType) : nullptr) {
            slot->gameObject()->SetActive(false);
        }
    }
    const int coins = CoinBalance();
    for (const std::string& record : list) {
        if (!GetItemValue::IsUsed(record)) {
            continue;
        }
        const MyIten* item = GetItemValue::CatalogueItem(&data, record, false);
        EquipItem* slot = item ? slotOf(item->ItemType) : nullptr;
        if (slot == nullptr) {
            continue;
        }
        const int level = GetItemValue::ItemLevel(record);
        const int rarity = GetItemValue::RarityID(record);
        const bool upgradable =
            GetItemValue::GetMaxLvUpgrade(level, coins, ResourceBalance(item->ItemType), rarity) >= 1;
        slot->gameObject()->SetActive(true);
        slot->Show(*item, GetItemValue::OrderID(record), level, rarity, upgradable);
        if (item->ItemType == EItemType::Weapon && TankUi::_instant) {
            TankUi::_instant->PlaceTank(static_cast<int>(item->TypeWeapon) - 1);
        }
    }
}

void InventoryTab::IntitEquipItem() {
    const MyGameData* data = MyGameData::Load();
    if (!Initialised() || data == nullptr) {
        return;
    }
    FillSlots(GetItemValue::LoadListItemString(), *data);
}

void InventoryTab::ResetListItem() {
    HideSlots();
    ClearListItem();
    StartInintAllItem();
}

void InventoryTab::OnchangeTabHome(int tab) {
    if (tab != kTabIndex) {
        return;
    }
    // PlayTime has to exceed 2, so 2 skips the rebuild and 3 runs it; the totals below are
    // refreshed either way.
    if (MyUserData::LoadUserData().PlayTime > kRebuildAfterPlays) {
        StartInintAllItem();
    }
    if (Totals) {
        Totals->InitDamageInfo();
    }
    // Counted after the possible rebuild, so the button shows exactly when the grid has no visible
    // tile.
    if (MoreItemBtn) {
        MoreItemBtn->SetActive(TileCount() == 0);
    }
}

// The order id is used as the position in the saved list, hence the range check before indexing.
// The list is loaded afresh, so a popup refilled after an upgrade does not depend on listProperty.
void InventoryTab::PopupItemInit(int orderId) {
    const MyGameData* data = MyGameData::Load();
    const std::vector<std::string> list = GetItemValue::LoadListItemString();
    if (!PopupDetailItem || data == nullptr || orderId < 0 || orderId >= static_cast<int>(list.size())) {
        return;
    }
    const std::string& record = list[static_cast<size_t>(orderId)];
    const MyIten* item = GetItemValue::CatalogueItem(data, record);
    if (item == nullptr) {
        return;
    }
    PopUpDetailItem::Shown shown;
    shown.item = *item;
    shown.orderId = orderId;
    shown.level = GetItemValue::ItemLevel(record);
    shown.rarity = GetItemValue::RarityID(record);
    shown.equipped = GetItemValue::IsUsed(record);
    shown.coins = CoinBalance();
    shown.resource = ResourceBalance(item->ItemType);
    PopupDetailItem->Fill(shown, FrameSprite(shown.rarity), ResourceIcon(item->ItemType));
}

void InventoryTab::PopSlot(EItemType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(ListEquipItem.size())) {
        return;
    }
    const EquipItem* slot = ListEquipItem[static_cast<size_t>(index)].get();
    if (slot == nullptr || !slot->ImageThump) {
        return;
    }
    rs::Transform* picture = slot->ImageThump->transform();
    // A pop still running from an earlier equip is stopped first, so two tweens do not fight over
    // the same scale. The picture then starts at scale 3 and bounces back to 1 over 1.5 seconds.
    rs::Tweens::Kill(picture);
    picture->SetLocalScale(glm::vec3(kSlotPopScale));
    rs::Tweens::Scale(picture, 1.0f, kSlotPopSeconds).SetEase(rs::Ease::OutBounce);
}

void InventoryTab::EquipUnquipItem(int orderId) {
    const ItemChanges::EquipOutcome outcome = ItemChanges::EquipUnquip(orderId);
    if (!outcome.changed) {
        return;
    }
    if (outcome.equipped) {
        // Set before the rebuild below, because FillSlots calls PlaceTank there for the equipped
        // weapon.
        if (outcome.type == EItemType::Weapon && TankUi::_instant) {
            TankUi::_instant->IsTankTween = true;
        }
        if (_scroll) {
            _scroll->ScrollToTop();
        }
        PopSlot(outcome.type);
    }
    if (PopupDetailItem) {
        PopupDetailItem->Close();
    }
    ClearListItem();
    StartInintAllItem();
}

// Call it only after ItemChanges has applied the change: the popup and the grid each load the list
// again and show what it holds.
void InventoryTab::RefreshAfterChange(int orderId) {
    PopupItemInit(orderId);
    Corvex::HookSlot<TopBarRefreshHook>::Get().IntitInfo();
    ResetListItem();
}

void InventoryTab::UpgradeItemEvt(int orderId, bool max) {
    const ItemChanges::UpgradeResult result = ItemChanges::Upgrade(orderId, max);
    if (result.outcome == ItemChanges::UpgradeOutcome::Shortfall) {
        MyEventManager::OnEventShowMessage(rs::Localization::Get(kNotEnough));
        return;
    }
    if (result.outcome != ItemChanges::UpgradeOutcome::Upgraded) {
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_effcet_up);
    // The effect can start before the refill, because PopUpDetailItem::Open hides effects only
    // when the popup was closed.
    if (PopupDetailItem) {
        PopUpDetailItem::PlayEffect(PopupDetailItem->UpEffect.get());
    }
    RefreshAfterChange(orderId);
}

void InventoryTab::ResetItenFunc(int orderId) {
    if (!ItemChanges::Reset(orderId)) {
        return;
    }
    if (PopupDetailItem) {
        // A refused reset has already returned, so the confirmation closes only after a reset that
        // went through.
        if (PopupDetailItem->ResetPopup) {
            PopupDetailItem->ResetPopup->gameObject()->SetActive(false);
        }
        PopUpDetailItem::PlayEffect(PopupDetailItem->DownEffect.get());
    }
    RefreshAfterChange(orderId);
}
