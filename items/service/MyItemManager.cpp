/*
 * Keeps the owned items as fixed-width text records and grants new ones, storing the list both in
 * the user profile and in a mirror in the save store. A grant finds the catalogue entry, refuses
 * unknown items and rarities, reloads the list, takes its size as the new order id, saves both
 * copies and only then tells the listener. The first instance in the scene holds the role and
 * installs itself as the grant hook. Item events from the hub are passed on to the installed
 * screen.
 */
#include "items/service/MyItemManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyIten.h"
#include "core/services/MyUserData.h"
#include "items/service/ItemAddedListener.h"
#include "items/service/ItemScreenHook.h"
#include "items/totals/TankTotals.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(MyItemManager);

namespace {

using GrantSlot = Corvex::HookSlot<Corvex::ItemGrantHook>;
using AddedSlot = Corvex::HookSlot<ItemAddedListener>;
using ScreenSlot = Corvex::HookSlot<ItemScreenHook>;

constexpr std::array<const char*, MyItemManager::kRarityCount> kRarityTerms{
    "Txt_NOMAL", "Txt_GOOD", "Txt_EPIC", "Txt_LEGENDARY", "Txt_MYTHIC", "Txt_DIVINE"};

// The task counter of each rarity; NOMAL has none of its own.
constexpr std::array<std::optional<ETaskType>, MyItemManager::kRarityCount> kRarityCounters{
    std::nullopt,         ETaskType::GreatNum,  ETaskType::EpicNum,
    ETaskType::LegendNum, ETaskType::mythicNum, ETaskType::DivineNum};

constexpr int kLevelOne = 1;

// The mirror has two uses: it refills a profile whose list is empty, and its presence tells
// StartGameInitTankItem that the starter items are not due.
bool HasMirror() {
    return rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem);
}

}  // namespace

void MyItemManager::Awake() {
    // A second copy leaves before it installs anything, so the hook stays with the first. The
    // other callbacks compare with _instance too, because the copy can still receive them before
    // it is destroyed.
    if (_instance && _instance.get() != this) {
        rs::Destroy(gameObject());  // the scene's first item service stays
        return;
    }
    _instance = this;
    _MyGameData = MyGameData::Load();
    GrantSlot::Install(this);
}

void MyItemManager::OnDestroy() {
    // A copy being destroyed must not clear the reference or the hook that the first service still
    // holds.
    if (_instance.get() == this) {
        _instance = nullptr;
        GrantSlot::Uninstall(this);
    }
}

void MyItemManager::OnEnable() {
    if (_instance.get() != this) {
        return;  // a copy on its way out hears nothing
    }
    MyEventManager::ClickItemDetail.Add(this, &MyItemManager::MyEventManagerOnClickItem);
    MyEventManager::EquipClickEvt.Add(this, &MyItemManager::MyEventManagerOnEquipClickEvt);
    MyEventManager::ClickUpgradeItem.Add(this, &MyItemManager::EvtUpgradeItem);
    MyEventManager::ClickUpgradeMaxItem.Add(this, &MyItemManager::EvtUpgradeMaxItem);
    MyEventManager::ClickResetItem.Add(this, &MyItemManager::EvtResetItemFunc);
    MyEventManager::ChangeTabHome.Add(this, &MyItemManager::OnchangeTabHome);
}

// Has to match OnEnable entry for entry: a handler added there and not removed here would still be
// called on a disabled service.
void MyItemManager::OnDisable() {
    MyEventManager::ClickItemDetail.Remove(this, &MyItemManager::MyEventManagerOnClickItem);
    MyEventManager::EquipClickEvt.Remove(this, &MyItemManager::MyEventManagerOnEquipClickEvt);
    MyEventManager::ClickUpgradeItem.Remove(this, &MyItemManager::EvtUpgradeItem);
    MyEventManager::ClickUpgradeMaxItem.Remove(this, &MyItemManager::EvtUpgradeMaxItem);
    MyEventManager::ClickResetItem.Remove(this, &MyItemManager::EvtResetItemFunc);
    MyEventManager::ChangeTabHome.Remove(this, &MyItemManager::OnchangeTabHome);
}

void MyItemManager::Start() {
    if (_instance.get() != this) {
        return;
    }
    // The starter items must be stored before the screen builds its grid from the list.
    StartGameInitTankItem();
    ScreenSlot::Get().StartInintAllItem();
}

void MyItemManager::Update() {
    const float deltaTime = rs::Time::deltaTime();
    if (startSceneTime > 0) {
        startSceneTime -= deltaTime;
    }
    CountDownMarker(deltaTime);
}

// A one-shot timer: it runs only while IsPosHave is set, then clears the flag and reloads ShowTime
// with TimeStep for the next use.
void MyItemManager::CountDownMarker(float deltaTime) {
    if (!IsPosHave) {
        return;
    }
    ShowTime -= deltaTime;
    if (ShowTime <= 0) {
        IsPosHave = false;
        ShowTime = TimeStep;
    }
}

// Replaces listProperty with the stored list on each call, so changes made only in memory are
// lost. An empty profile list is first refilled from the mirror, and the repaired profile is
// saved.
std::vector<std::string> MyItemManager::LoadListItemString() {
    UserData profile = MyUserData::LoadUserData();
    if (profile.ListAllItem.empty() && HasMirror()) {
        profile.ListAllItem = GetItemValue::ReadStoredListItem();
        MyUserData::SaveUsetData(profile);
    }
    // The profile's own records count before the mirror exists, so the first add never drops them.
    listProperty = profile.ListAllItem;
    return listProperty;
}

bool MyItemManager::SaveItemToList(int orderId, int dataId, int level, int rarity, int used, int deleted) {
    // Encoded first, so that a refusal leaves the list, the counters and both stores untouched.
    const std::optional<std::string> record =
        GetItemValue::NewItemString(orderId, dataId, level, rarity, used != 0, deleted != 0);
    if (!record) {
        return false;  // refused and logged by the codec: no counter counts an item never kept
    }
    // Must run before the profile is loaded below, as it may itself save a refilled profile that
    // an older copy would then overwrite.
    LoadListItemString();
    UserData profile = MyUserData::LoadUserData();
    profile = AddTaskExp(std::move(profile), ETaskType::TotalItem, 1);
    // An EPIC item raises TotalItem and EpicNum, a NOMAL one TotalItem alone. The range check
    // guards the array access.
    if (RarityFits(rarity) && kRarityCounters[static_cast<size_t>(rarity)]) {
        profile = AddTaskExp(std::move(profile), *kRarityCounters[static_cast<size_t>(rarity)], 1);
    }
    listProperty.push_back(*record);
    // List and counters travel in the same profile object, so one save keeps them in step.
    profile.ListAllItem = listProperty;
    MyUserData::SaveUsetData(profile);
    GetItemValue::SaveListItemString(listProperty);
    return true;
}

const MyIten* MyItemManager::EntryByUniqueID(int ItemUniqueID) const {
    if (_MyGameData == nullptr) {
        return nullptr;
    }
    const std::vector<MyIten>& catalogue = _MyGameData->AllItemData;
    // Searches from the back, so the last of several entries with the same id wins. The result
    // points into the catalogue itself, which AddItemToListFixLevel relies on.
    const auto last = std::find_if(catalogue.rbegin(), catalogue.rend(), [ItemUniqueID](const MyIten& entry) {
        return entry.ItemUniqueID == ItemUniqueID;
    });
    return last == catalogue.rend() ? nullptr : &*last;
}

const MyIten* MyItemManager::EntryAt(int catalogueIndex) const {
    if (_MyGameData == nullptr || catalogueIndex < 0 ||
        catalogueIndex >= static_cast<int>(_MyGameData->AllItemData.size())) {
        return nullptr;
    }
    return &_MyGameData->AllItemData[static_cast<size_t>(catalogueIndex)];
}

bool MyItemManager::RarityFits(int rarity) {
    return rarity >= 0 && rarity < kRarityCount;
}

void MyItemManager::AddItemToList(int ItemUniqueID, int rarity) {
    AddItemToListFixLevel(ItemUniqueID, rarity, kLevelOne);
}

void MyItemManager::AddItemToListFixLevel(int ItemUniqueID, int rarity, int level) {
    const MyIten* entry = EntryByUniqueID(ItemUniqueID);
    if (entry == nullptr) {
        // A reward naming no item grants nothing rather than a starter item in its place.
        rs::DevLog().warn("no catalogue item has ItemUniqueID {}; nothing is granted", ItemUniqueID);
        return;
    }
    // The distance from the start of the catalogue is the entry's index: the fourth entry gives 3.
    // Records store this index, not the unique id.
    const int index = static_cast<int>(entry - _MyGameData->AllItemData.data());
    AddOne(*entry, index, level, rarity);
}

void MyItemManager::addItemByID(int catalogueIndex, int rarity) {
    const MyIten* entry = EntryAt(catalogueIndex);
    if (entry == nullptr) {
        rs::DevLog().warn("no catalogue item at index {}; nothing is granted", catalogueIndex);
        return;
    }
    AddOne(*entry, catalogueIndex, kLevelOne, rarity);
}

void MyItemManager::AddOne(const MyIten& entry, int catalogueIndex, int level, int rarity) {
    if (!RarityFits(rarity)) {
        rs::DevLog().warn("item '{}' not granted: rarity {} is none of the six", entry.Name, rarity);
        return;
    }
    // The id equals the record's position: with 12 records stored, the new one gets 12. Ids stay
    // unique only as long as no record is erased from the list.
    const int orderId = static_cast<int>(LoadListItemString().size());
    if (SaveItemToList(orderId, catalogueIndex, level, rarity, 0, 0)) {
        TellItemAdded(orderId, catalogueIndex, level, rarity);
    }
}

void MyItemManager::TellItemAdded(int orderId, int catalogueIndex, int level, int rarity) const {
    if (const MyIten* entry = EntryAt(catalogueIndex)) {
        AddedSlot::Get().OnItemAdded(orderId, *entry, level, rarity);
    }
}

// Grants a whole batch with one save of the profile and one of the mirror. Items that cannot be
// granted are logged and skipped without stopping the rest.
void MyItemManager::AddMultiItem(const std::vector<MyIten>& items, const std::vector<int>& rarities) {
    if (items.size() != rarities.size()) {
        rs::DevLog().warn("{} items came with {} rarities; only the paired ones are granted", items.size(),
                          rarities.size());
    }
    const size_t count = std::min(items.size(), rarities.size());
    // Called for its effect: it refreshes listProperty and may save a refilled profile, so the
    // profile is loaded after it.
    LoadListItemString();
    UserData profile = MyUserData::LoadUserData();
    // The batch grows a copy, so listProperty stays as it was if nothing is granted.
    std::vector<std::string> list = listProperty;
    std::vector<std::array<int, 3>> added;  // order id, catalogue index, rarity
    for (size_t i = 0; i < count; ++i) {
        // The item brings its own catalogue index here, so there is no search by unique id as in
        // AddItemToList.
        const int index = items[i].IdInMyGameData;
        const int rarity = rarities[i];
        // Skipped items use up no id: with 12 records stored and the second of three items
        // refused, the other two get 12 and 13.
        const int orderId = static_cast<int>(list.size());  // n + i while every item is kept
        const std::optional<std::string> record =
            EntryAt(index) != nullptr && RarityFits(rarity)
                ? GetItemValue::NewItemString(orderId, index, kLevelOne, rarity, false, false)
                : std::nullopt;
        if (!record) {
            rs::DevLog().warn("item '{}' (index {}, rarity {}) not granted", items[i].Name, index, rarity);
            continue;
        }
        list.push_back(*record);
        if (rarity == static_cast<int>(EItemRarity::EPIC)) {
            profile = AddTaskExp(std::move(profile), ETaskType::EpicNum, 1);
        }
        added.push_back({orderId, index, rarity});
    }
    if (added.empty()) {
        return;
    }
    profile = AddTaskExp(std::move(profile), ETaskType::TotalItem, static_cast<int>(added.size()));
    profile.ListAllItem = list;
    MyUserData::SaveUsetData(profile);
    // The mirror follows too: an emptied profile list is refilled from it, so it must never lag.
    GetItemValue::SaveListItemString(list);
    listProperty = std::move(list);
    // Listeners hear of the items only after the whole batch is stored, so one that reads the list
    // back finds every new record.
    for (const auto& [orderId, index, rarity] : added) {
        TellItemAdded(orderId, index, kLevelOne, rarity);
    }
}

void MyItemManager::StartGameInitTankItem() {
    // Tested once, ahead of the loop: the first item saved writes the mirror, so a test inside
    // would stop after one item.
    if (HasMirror() || _MyGameData == nullptr) {
        return;
    }
    const std::vector<MyIten>& catalogue = _MyGameData->AllItemData;
    for (size_t index = 0; index < catalogue.size(); ++index) {
        // Every entry with unique id 0 is a starter item, stored at level one, NOMAL and already
        // equipped.
        if (catalogue[index].ItemUniqueID != 0) {
            continue;
        }
        const int orderId = static_cast<int>(LoadListItemString().size());
        if (SaveItemToList(orderId, static_cast<int>(index), kLevelOne, static_cast<int>(EItemRarity::NOMAL),
                           1, 0)) {
            TellItemAdded(orderId, static_cast<int>(index), kLevelOne, static_cast<int>(EItemRarity::NOMAL));
        }
    }
}

// Splits a 14-digit record into the key fields, which the next call overwrites. "00012034007210"
// reads as order id 12, catalogue index 34, level 7, rarity 2, used 1 and deleted 0. The offsets
// must match the layout that NewItemString writes.
void MyItemManager::CheckItemParam(std::string_view record) {
    keyItemOrderID = GetItemParam(record, 0, 5);
    keyItemDataID = GetItemParam(record, 5, 3);
    keyItemLevel = GetItemParam(record, 8, 3);
    keyItemRality = GetItemParam(record, 11, 1);
    keyItemUsed = GetItemParam(record, 12, 1);
    keyItemDelete = GetItemParam(record, 13, 1);
}

// This and the two getters below read 0 while no TankTotals exists.
float MyItemManager::GetTotalDamage() const {
    const TankTotals* totals = TankTotals::_instance.get();
    return totals ? totals->GetTotalDamage() : 0;
}

float MyItemManager::GetTotalHP() const {
    const TankTotals* totals = TankTotals::_instance.get();
    return totals ? totals->GetTotalHP() : 0;
}

float MyItemManager::GetTotalpow() const {
    const TankTotals* totals = TankTotals::_instance.get();
    return totals ? totals->GetTotalpow() : 0;
}

int MyItemManager::GetItemParam(std::string_view record, int start, int length) {
    return GetItemValue::ItemByParam(record, start, length);
}

std::string MyItemManager::ConvertIntToString(int number, int width) {
    return number < 0 ? std::string()
                      : GetItemValue::ConvertIntToString(number, width);  // no field holds a sign
}

std::string MyItemManager::GetFrameSprite(int rarity) const {
    if (Spriteframe.empty()) {
        return {};
    }
    // The sprite list can be shorter than the range of rarities, so both limits are tested: with
    // five sprites, rarity 5 shows the first one.
    const bool known = RarityFits(rarity) && rarity < static_cast<int>(Spriteframe.size());
    return Spriteframe[known ? static_cast<size_t>(rarity) : 0];
}

std::string MyItemManager::GetResSpriteByType(int type) const {
    if (ListResIcon.empty()) {
        return {};
    }
    const bool known = type >= 0 && type < kRarityCount && type < static_cast<int>(ListResIcon.size());
    return ListResIcon[known ? static_cast<size_t>(type) : 0];
}

std::string MyItemManager::GetRarityName(int rarity) {
    // An unknown rarity gives an empty text here, whereas GetFrameSprite falls back to its first
    // entry.
    return RarityFits(rarity) ? GetTxt(kRarityTerms[static_cast<size_t>(rarity)]) : std::string{};
}

std::string MyItemManager::GetNumberstring(int number) {
    const std::string digits = std::to_string(number);
    // 7 becomes "07", while 12 and -3 stay as they are.
    return number >= 0 && number <= 9 ? "0" + digits : digits;
}

std::string MyItemManager::GetTxt(std::string_view term) {
    return rs::Localization::Get(term);
}

void MyItemManager::SoundTik() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
}

// Works on its own copy of the profile, so callers must assign the result back or the progress is
// lost. Nothing is saved here.
UserData MyItemManager::AddTaskExp(UserData profile, ETaskType kind, int amount) {
    MyUserData::AddTaskExp(profile, kind, amount);
    return profile;
}

void MyItemManager::MyEventManagerOnClickItem(int orderId) {
    // The slot is asked anew at each event, here and in the handlers below, because the screen is
    // installed only for its own lifetime.
    ScreenSlot::Get().PopupItemInit(orderId);
}

void MyItemManager::MyEventManagerOnEquipClickEvt(int orderId) {
    ScreenSlot::Get().EquipUnquipItem(orderId);
}

void MyItemManager::EvtUpgradeItem(int orderId) {
    ScreenSlot::Get().UpgradeItemEvt(orderId, false);
}

void MyItemManager::EvtUpgradeMaxItem(int orderId) {
    ScreenSlot::Get().UpgradeItemEvt(orderId, true);
}

void MyItemManager::EvtResetItemFunc(int orderId) {
    ScreenSlot::Get().ResetItenFunc(orderId);
}

void MyItemManager::OnchangeTabHome(int tab) {
    ScreenSlot::Get().OnchangeTabHome(tab);
}
