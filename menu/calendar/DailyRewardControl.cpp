/*
 * Builds the calendar's tiles from the reward table, the stored collected flags and the stored
 * start date, and pays a reward when a collectable tile is tapped. Start runs FirstInit, which
 * seeds the save on a first run and then calls DailyRewardInit; a tap goes through ItemClick,
 * CollectItem and Pay, and ends in DailyRewardInit again. That rebuild takes its state from the
 * save store, so changes have to be saved before it runs. The user profile receives copies of the
 * flags and the start date, but the calendar reads them back from the store alone.
 */
#include "menu/calendar/DailyRewardControl.h"

#include <array>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "menu/calendar/DailyRewardTable.h"
#include "menu/calendar/ShopMessageWindow.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Shown.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(DailyRewardControl);

namespace {

// Comes to 86,400,000. Days are counted in such periods from the stored start time, so a tile
// opens at the hour the cycle began, not at midnight.
constexpr int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

void SetPicture(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

// Takes a pointer to a CollectGemFx method, so Pay can name the effect and leave the check for a
// missing instance to this one place.
template <class Effect>
void PlayFx(Effect effect) {
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        (fx->*effect)();
    }
}

void RefreshTopBar() {
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

}  // namespace

void DailyRewardControl::Awake() {
    EnsureTable();
}

void DailyRewardControl::Start() {
    FirstInit();
}

// While the popup shows, keys and the pad move among its tiles and going back closes it.
void DailyRewardControl::OnEnable() {
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { gameObject()->SetActive(false); });
}

// Pairs with OnEnable: the handler registered there captures this component, so the panel is taken
// out whenever the popup is hidden.
void DailyRewardControl::OnDisable() {
    rs::EventSystem::Current().RemovePanel(*this);
}

void DailyRewardControl::EnsureTable() {
    if (tableRead_) {
        return;
    }
    // Set before the loads, so a failed read is not repeated by later calls; ListItem then stays
    // empty and no tiles are built.
    tableRead_ = true;
    if (const DailyRewardTable* table = DailyRewardTable::Load()) {
        ListItem = table->ListItem;
    }
    if (const MyGameData* data = MyGameData::Load()) {
        // An id outside the catalogue yields a default record instead of reading past the end.
        const auto record = [data](int index) {
            return index >= 0 && static_cast<size_t>(index) < data->AllItemData.size()
                       ? data->AllItemData[index]
                       : MyIten{};
        };
        Day7Item = record(Day7ItemID);
        Day14Item = record(Day14ItemID);
    }
}

std::vector<bool> DailyRewardControl::StoredFlags() const {
    std::vector<bool> flags = rs::SaveStore::Default().GetBoolList(KeyDay14);
    if (flags.size() < ListItem.size()) {
        flags.resize(ListItem.size(), false);
    }
    return flags;
}

// Loads the whole profile and changes one field, so its other fields are written back as they
// were. The store copy is the one StoredFlags reads.
void DailyRewardControl::SaveFlags() const {
    UserData profile = MyUserData::LoadUserData();
    profile.ListDailyDay14 = ListCollected;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetBoolList(KeyDay14, ListCollected);
}

void DailyRewardControl::FirstInit() {
    EnsureTable();
    rs::SaveStore& store = rs::SaveStore::Default();
    // The flag list's key tells a returning player from a first run. The day count set in either
    // branch holds only until DailyRewardInit works it out again from the start date.
    if (store.HasKey(KeyDay14)) {
        ListCollected = StoredFlags();
        Daycount = store.GetInt(KeyDayCount, 0);
    } else {
        ListCollected.assign(ListItem.size(), false);
        Daycount = 0;
        UserData profile = MyUserData::LoadUserData();
        profile.ListDailyDay14 = ListCollected;
        profile.DailyDayCount = 0;
        MyUserData::SaveUsetData(profile);
        store.SetBoolList(KeyDay14, ListCollected);
        store.SetInt(KeyDayCount, 0);
    }
    DailyRewardInit();
}

void DailyRewardControl::ClearTiles() {
    // Cleared ahead of the early return, so no reference to an old tile is kept even without a
    // content panel.
    ListSpawnedItem.clear();
    if (!DailyContentWarp) {
        return;
    }
    // Copied: hiding and destroying must not disturb the walk over the children.
    const std::vector<rs::Transform*> children = DailyContentWarp->transform()->children();
    for (rs::Transform* child : children) {
        // Hidden at once so the layout and the clicks of this frame only meet the new tiles.
        child->gameObject()->SetActive(false);
        rs::Destroy(child->gameObject());
    }
}

// Rebuilds everything from saved state. With a day count of 3 and tiles 0 and 1 collected, tiles 0
// to 3 are marked open, TotalActiveItem ends at 2 and the notice dot shows.
void DailyRewardControl::DailyRewardInit() {
    EnsureTable();
    TotalActiveItem = 0;
    ClearTiles();
    // Replaces the flags in memory with the stored ones; a flag set but not yet saved would be
    // lost here.
    ListCollected = StoredFlags();
    // Has to come before PlayDateNum: the reset moves the start date to now, so the count below
    // gives 0 and only tile 0 of the new cycle opens.
    if (IsAllCollect(ListCollected)) {
        ResetDailyList();
        ListCollected.assign(ListItem.size(), false);
    }
    Daycount = PlayDateNum();
    for (size_t i = 0; i < ListItem.size(); ++i) {
        const int index = static_cast<int>(i);
        DailyGiftItem* tile = BuildTile(index);
        if (tile == nullptr) {
            continue;
        }
        // MarkOpen follows MarkSpecial on purpose, as its active or collected background replaces
        // the red one. Red therefore remains only on special tiles that are still closed.
        MarkSpecial(*tile, index);
        if (Daycount >= index) {
            MarkOpen(*tile, index);
        }
        ListSpawnedItem.emplace_back(tile);
    }
    rs::SetShown(DailyNotiObject, TotalActiveItem > 0);
}

// Each tile leaves here closed, with its glow, check mark and large picture hidden; MarkSpecial
// and MarkOpen then change what differs. The index must be a valid row of ListItem, which the loop
// in DailyRewardInit ensures.
DailyGiftItem* DailyRewardControl::BuildTile(int index) {
    if (!DailyItemPrefab || !DailyContentWarp) {
        return nullptr;
    }
    rs::GameObject* object = rs::Instantiate(DailyItemPrefab.get(), DailyContentWarp->transform());
    object->SetActive(true);
    DailyGiftItem* tile = object->GetComponent<DailyGiftItem>();
    if (tile == nullptr) {
        return nullptr;
    }
    const DailyRewardClass& reward = ListItem[index];
    tile->parrent = gameObject();
    tile->IDBtn = index;
    rs::SetShown(tile->ActiveImage, false);
    SetPicture(tile->BgItem, tile->NomalSprite);
    rs::SetShown(tile->checkObject, false);
    rs::SetShown(tile->BigThumpItem, false);
    SetPicture(tile->imageThumpItem, GetSprite(reward._Reward));
    if (tile->ValueTxt) {
        tile->ValueTxt->text = "x" + std::to_string(reward.RewardValue);
    }
    if (tile->DayTxt) {
        // Indexes start at 0 but the player sees days from 1, so tile 6 reads as day 7.
        tile->DayTxt->text = rs::Localization::Get(tile->DayTerm, {{"DayNum", std::to_string(index + 1)}});
    }
    tile->BtnStatusID = DailyGiftItem::kClosed;
    return tile;
}

// Tiles 5, 6, 12 and 13, shown as days 6, 7, 13 and 14, get the red background. Of these, 6 and 13
// also swap the small reward picture for the large one of their catalogue item.
void DailyRewardControl::MarkSpecial(DailyGiftItem& tile, int index) const {
    if (index == 5 || index == 12) {
        SetPicture(tile.BgItem, tile.RedSprite);
    } else if (index == kDay7Tile || index == kDay14Tile) {
        rs::SetShown(tile.BigThumpItem, true);
        rs::SetShown(tile.imageThumpItem, false);
        SetPicture(tile.BigThumpItem, ItemPicture(index == kDay7Tile ? Day7Item : Day14Item));
        SetPicture(tile.BgItem, tile.RedSprite);
    }
}

void DailyRewardControl::MarkOpen(DailyGiftItem& tile, int index) {
    SetPicture(tile.BgItem, tile.ActiveSprite);
    rs::SetShown(tile.ActiveImage, true);
    if (tile.ActiveImage) {
        rs::Transform* glow = tile.ActiveImage->transform();
        // The target is relative to the glow's present scale: 1.0 swells to 1.04 and back, without
        // end. Every build makes new tiles, so the growth does not add up over rebuilds.
        rs::Tweens::Scale(glow, glow->localScale().x + kPulseGrowth, kPulseSeconds)
            .SetEase(rs::Ease::InOutQuad)
            .SetLoops(-1, rs::LoopType::Yoyo);
    }
    tile.BtnStatusID = DailyGiftItem::kCollectable;
    // Counted as waiting first and taken back below if the flag says collected, so the total
    // covers open, uncollected tiles only.
    ++TotalActiveItem;
    if (index < static_cast<int>(ListCollected.size()) && ListCollected[index]) {
        --TotalActiveItem;
        SetPicture(tile.BgItem, tile.CollectSprite);
        rs::SetShown(tile.ActiveImage, false);
        rs::SetShown(tile.checkObject, true);
        tile.BtnStatusID = DailyGiftItem::kCollected;
    }
}

// Only the collectable status leads to a payment. The closed and collected ones just show a
// message, and any other value does nothing.
void DailyRewardControl::ItemClick(int ID, int StatusID) {
    if (StatusID == DailyGiftItem::kClosed) {
        ShowMessage(rs::Localization::Get("Txt_tomorowItem"));
    } else if (StatusID == DailyGiftItem::kCollectable) {
        CollectItem(ID);
    } else if (StatusID == DailyGiftItem::kCollected) {
        ShowMessage(rs::Localization::Get("Txt_collectedItem"));
    }
}

// Expects a tile that is open and not yet collected, which ItemClick establishes through the
// status; the check here covers only the range of ID.
void DailyRewardControl::CollectItem(int ID) {
    EnsureTable();
    if (ID < 0 || static_cast<size_t>(ID) >= ListItem.size()) {
        return;
    }
    Pay(ID);
    // Follows the payment so that the top bar is refreshed with the reward already in the wallet.
    RefreshTopBar();
    if (ListCollected.size() < ListItem.size()) {
        ListCollected.resize(ListItem.size(), false);
    }
    ListCollected[ID] = true;
    // Must precede DailyRewardInit, which reloads the flags from the store; otherwise the tile
    // just paid would come back as collectable.
    SaveFlags();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    DailyRewardInit();
}

// Credits the reward and starts the matching effect, without touching the collected flags. ID must
// already be within ListItem.
void DailyRewardControl::Pay(int ID) {
    const DailyRewardClass& reward = ListItem[ID];
    switch (reward._Reward) {
        case DailyRewardType::Coin:
            Wallet::AddCurrency(CurrencyId(ETagMoney::coins), reward.RewardValue);
            PlayFx(&CollectGemFx::ShowGoldFx);
            break;
        case DailyRewardType::gems:
            Wallet::AddCurrency(CurrencyId(ETagMoney::gems), reward.RewardValue);
            PlayFx(&CollectGemFx::ShowGemFx);
            break;
        case DailyRewardType::Allres:
            // Each resource gets the full amount, not a share: a value of 10 adds 10 of every one.
            // The loop relies on the tags running without gaps from 0 to resaccelerator.
            for (int resource = 0; resource <= static_cast<int>(EtagResource::resaccelerator); ++resource) {
                Wallet::AddCurrency(CurrencyId(static_cast<EtagResource>(resource)), reward.RewardValue);
            }
            PlayFx(&CollectGemFx::ShowAllFx);
            break;
        case DailyRewardType::nomalKey:
            Wallet::AddCurrency(CurrencyId(ETagMoney::keynomal), reward.RewardValue);
            PlayFx(&CollectGemFx::ShowKeyNFx);
            break;
        case DailyRewardType::goldkey:
            Wallet::AddCurrency(CurrencyId(ETagMoney::keyvip), reward.RewardValue);
            PlayFx(&CollectGemFx::ShowKeyVipFx);
            break;
        case DailyRewardType::Equipment:
            // The item depends on the tile, not on the row, so RewardValue plays no part in this
            // case.
            PayItem(ID);
            break;
    }
}

// Only tiles 6 and 13 have an item assigned; an equipment row on another tile grants nothing and
// shows no message.
void DailyRewardControl::PayItem(int ID) {
    if (ID != kDay7Tile && ID != kDay14Tile) {
        return;
    }
    const bool last = ID == kDay14Tile;
    if (MyItemManager* items = MyItemManager::_instance.get()) {
        items->addItemByID(last ? Day14ItemID : Day7ItemID, static_cast<int>(EItemRarity::EPIC));
    }
    ShowMessage((last ? Day14Item : Day7Item).Name + "\n" + rs::Localization::Get("Txt_added"));
    PlayFx(&CollectGemFx::ShowAllFx);
}

// An empty list counts as fully collected, since no flag is false.
bool DailyRewardControl::IsAllCollect(const std::vector<bool>& flags) {
    for (const bool flag : flags) {
        if (!flag) {
            return false;
        }
    }
    return true;
}

// Clears the flags and moves the start date together. With the old date kept, a count of 13 or
// more would open all the tiles of the new cycle at once. The single reading of the clock gives
// profile and store the same date; ListCollected is left to the caller.
void DailyRewardControl::ResetDailyList() {
    const std::vector<bool> fresh(ListItem.size(), false);
    const rs::DateTime now = rs::DateTime::Now();
    UserData profile = MyUserData::LoadUserData();
    profile.ListDailyDay14 = fresh;
    profile.DailyStartDay = now;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore& store = rs::SaveStore::Default();
    store.SetBoolList(KeyDay14, fresh);
    store.SetDateTime(KeyDatePlay, now);
}

// The first call with no stored date also starts the cycle: it writes the present time to store
// and profile and returns 0, which opens tile 0.
int DailyRewardControl::PlayDateNum() const {
    rs::SaveStore& store = rs::SaveStore::Default();
    const rs::DateTime now = rs::DateTime::Now();
    if (store.HasKey(KeyDatePlay)) {
        return CountDaysBetweenDates(store.GetDateTime(KeyDatePlay, now), now);
    }
    store.SetDateTime(KeyDatePlay, now);
    UserData profile = MyUserData::LoadUserData();
    profile.DailyStartDay = now;
    MyUserData::SaveUsetData(profile);
    return 0;
}

// 23 hours give 0 and 49 hours give 2. A clock set back by 30 hours gives -1, which is below every
// index, so no tile is open.
int DailyRewardControl::CountDaysBetweenDates(const rs::DateTime& start, const rs::DateTime& end) {
    // Integer division cuts toward zero, so a clock set back by less than a day still reads day 0.
    return static_cast<int>((end.millisecondsSinceMin() - start.millisecondsSinceMin()) /
                            kMillisecondsPerDay);
}

const std::string& DailyRewardControl::GetSprite(DailyRewardType kind) const {
    switch (kind) {
        case DailyRewardType::Coin:
            return CoinSprite;
        case DailyRewardType::Allres:
            return ResSprite;
        case DailyRewardType::nomalKey:
            return NomalKeySprite;
        case DailyRewardType::goldkey:
            return GoldKeySprite;
        // Covers gems and also Equipment, whose small picture MarkSpecial hides on tiles 6 and 13.
        default:
            return GemSprite;
    }
}

void DailyRewardControl::ShowMessage(const std::string& text) const {
    Corvex::HookSlot<ShopMessageWindow>::Get().ShowMessage(text);
}

std::string DailyRewardControl::ItemPicture(const MyIten& item) {
    // The order must match the numeric values of ItemType: 0 gives item_Weapon and 3 gives
    // item_Shield. A value outside 0 to 5 yields no picture name.
    static constexpr std::array<const char*, 6> kTypes = {"Weapon", "Core",   "Gear",
                                                          "Shield", "Energy", "Accelerator"};
    const int type = static_cast<int>(item.ItemType);
    return type >= 0 && type < static_cast<int>(kTypes.size()) ? std::string("item_") + kTypes[type] : "";
}
