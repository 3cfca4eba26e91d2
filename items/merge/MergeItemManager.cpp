/*
 * Runs the merge screen: the player picks a base and its materials, and after an animation
 * collects the raised base while the materials are used up. A manual merge takes state_ from Idle
 * through BaseChosen, SetComplete and Animating to ResultShown, and the state decides which taps
 * count. list_ is the loaded copy of the records, indexed by order id, and SelectItem holds the
 * chosen ids with the base first. A manual merge writes its records only on collect, whereas
 * merge-all saves first and then plays its results. Both finish by refilling the tiles and the
 * inventory grid.
 */
#include "items/merge/MergeItemManager.h"

#include <algorithm>
#include <unordered_map>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "items/inventory/ItemSprites.h"
#include "items/merge/MergeRules.h"
#include "items/service/ItemScreenHook.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Shown.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(MergeItemManager);

namespace {

constexpr int kFirstCountedRarity = static_cast<int>(EItemRarity::EPIC);
constexpr int kLastCountedRarity = static_cast<int>(EItemRarity::DIVINE);
constexpr int kRarityTaskOffset = 8;  // EpicNum is kind 10 for rarity 2, and so on up to DivineNum

void PlayCue(const char* cue) {
    rs::SoundPlayer::Get().Play(cue);
}

// Waits until the given game time, so each step keeps its time from the tap exactly.
rs::WaitForSeconds Until(double at) {
    // A step due at 12.0 waits 0.3 s when asked at 11.7 and not at all when asked at 12.1, so one
    // late frame does not push back the later steps.
    return rs::WaitForSeconds{static_cast<float>(std::max(0.0, at - rs::Time::timeAsDouble()))};
}

// Opacity of a tile's picture and frame, as the screen dims what cannot be chosen.
void SetAlpha(SingerItem& tile, float alpha) {
    for (rs::UiImage* image : {tile.ImageThump.get(), tile.Imageframe.get()}) {
        if (image != nullptr) {
            image->color.a = alpha;
        }
    }
}

void Bind(const rs::Ref<rs::Button>& button, MergeItemManager* screen, void (MergeItemManager::*action)()) {
    if (button) {
        button->onClick.Add(screen, action);
    }
}

}  // namespace

void MergeItemManager::Awake() {
    // While this is null, no record counts as a material in HideAnotherItem or ChooseMaterial.
    data_ = MyGameData::Load();
    // Makes the screen reachable through the hook slot until OnDestroy takes it out again.
    Corvex::HookSlot<MergeScreenHook>::Install(this);
    Bind(BtnMerge, this, &MergeItemManager::MergeBtnClick);
    Bind(BtnCollect, this, &MergeItemManager::BtnCollectClick);
    Bind(BtnCollectAll, this, &MergeItemManager::BtnCollectAllItem);
    Bind(BtnCancel, this, &MergeItemManager::CancelMerge);
    Bind(BtnClose, this, &MergeItemManager::CloseMergePopup);
    if (MergeAllBtnObject) {
        Bind(rs::Ref<rs::Button>(MergeAllBtnObject->GetComponent<rs::Button>()), this,
             &MergeItemManager::MergeAllClick);
    }
    if (GroupCloneItem) {
        // Taken before a merge moves the group; ClearCopies returns it here when there is no
        // GroupMergeItem to line up with.
        cloneGroupHome_ = GroupCloneItem->anchoredPosition();
    }
}

void MergeItemManager::OnDestroy() {
    Corvex::HookSlot<MergeScreenHook>::Uninstall(this);
}

void MergeItemManager::Start() {
    StartInit();
}

// While the screen shows, keys and the pad move among its tiles and buttons and going back closes it.
void MergeItemManager::OnEnable() {
    // Subscribed only while the screen is enabled; OnDisable has to undo both calls, or a hidden
    // screen would go on reacting to taps and keys.
    MyEventManager::ClickSelectMerge.Add(this, &MergeItemManager::MergeSelectEvt);
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { CheckClose(); });
}

void MergeItemManager::OnDisable() {
    MyEventManager::ClickSelectMerge.Remove(this, &MergeItemManager::MergeSelectEvt);
    rs::EventSystem::Current().RemovePanel(*this);
}

void MergeItemManager::StartInit() {
    HideSlotsAndFrames();
}

std::vector<std::string> MergeItemManager::LoadList() const {
    return GetItemValue::LoadListItemString();
}

void MergeItemManager::EnableMerge() {
    gameObject()->SetActive(true);
    StartInintAllItem();
}

void MergeItemManager::StartInintAllItem() {
    // Cleared before the early return, so that the range check in MergeSelectEvt then rejects
    // every id.
    list_.clear();
    if (!rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) {
        return;  // nothing was ever listed on this device: nothing can be chosen
    }
    list_ = LoadList();
    // MergeAllClick hides this button; each full refill decides anew whether it may show.
    rs::SetShown(MergeAllBtnObject, MergeRules::IsMergeAllReady(list_));
    const std::vector<std::string> ordered = MergeRules::MergeOrder(list_);
    if (ItemContainer) {
        const int height = MergeRules::ContentHeight(list_);
        ItemContainer->sizeDelta = {0.0f, static_cast<float>(height)};
        // A content height of 800 puts the container at y = 400, half its height.
        ItemContainer->SetAnchoredPosition({0.0f, static_cast<float>(height) / 2.0f});
    }
    if (_scroll) {
        _scroll->ScrollToTop();
    }
    ClearListTiles();
    // Two passes put the equipped items first and keep the order of MergeOrder within each group:
    // A, B (equipped), C becomes B, A, C.
    for (const bool equipped : {true, false}) {
        for (const std::string& record : ordered) {
            if (MergeRules::IsListed(record) && GetItemValue::IsUsed(record) == equipped) {
                if (SingerItem* tile = NewTile(ItemContainer ? ItemContainer->transform() : transform(),
                                               record, GetItemValue::RarityID(record))) {
                    _listSingerItem.emplace_back(tile);
                }
            }
        }
    }
}

// Makes a tile for the list or for the merge-all results. Returns null without a prefab or when
// the record has no catalogue entry; the list leaves such a record out, while merge-all keeps an
// empty place for it.
SingerItem* MergeItemManager::NewTile(rs::Transform* parent, const std::string& record,
                                      int shownRarity) const {
    const MyIten* item = GetItemValue::CatalogueItem(data_, record);
    if (!SingerItemPrefab || item == nullptr) {
        return nullptr;
    }
    SingerItem* tile = rs::Instantiate(SingerItemPrefab.get(), parent);
    tile->transform()->SetLocalScale({1, 1, 1});
    // Makes a tap send the merge selection event instead of opening the item's details.
    tile->IsMergeScrene = true;
    tile->Show(*item, GetItemValue::OrderID(record), GetItemValue::ItemLevel(record), shownRarity);
    // Has to follow Show, which switches the mark off.
    rs::SetShown(tile->UsedObj, GetItemValue::IsUsed(record));
    tile->gameObject()->SetActive(true);  // the authored tile waits hidden
    return tile;
}

SingerItem* MergeItemManager::TileOf(int orderId) const {
    // Searches by id, because the tiles are sorted and some records have none, so an order id is
    // not a position in _listSingerItem.
    for (const rs::Ref<SingerItem>& tile : _listSingerItem) {
        if (tile && tile->InventoryID == orderId) {
            return tile.get();
        }
    }
    return nullptr;
}

void MergeItemManager::ClearListTiles() {
    for (const rs::Ref<SingerItem>& tile : _listSingerItem) {
        if (tile) {
            rs::Destroy(tile->gameObject());
        }
    }
    _listSingerItem.clear();
}

void MergeItemManager::MergeSelectEvt(int orderId) {
    if (state_ == MergeState::Animating || state_ == MergeState::ResultShown) {
        return;  // the records are being merged: the selection is fixed until collect
    }
    // Only listed records can be chosen; an id that is already part of the selection is not a
    // new material (the base merged with itself would consume the item it raises).
    if (orderId < 0 || orderId >= static_cast<int>(list_.size()) || !MergeRules::IsListed(list_[orderId]) ||
        std::find(SelectItem.begin(), SelectItem.end(), orderId) != SelectItem.end()) {
        return;
    }
    const std::string& record = list_[static_cast<size_t>(orderId)];
    // The first accepted tap sets the base; each later one offers a material for it.
    if (SelectItem.empty()) {
        ChooseBase(orderId, record);
    } else {
        ChooseMaterial(orderId, record);
    }
}

void MergeItemManager::ChooseBase(int orderId, const std::string& record) {
    PlayCue(KeyAudio::MenuUi_selectTik);
    rs::SetShown(NavBotBtn, true);
    // Set before the rest, since the frames, the dimming and the slots below all depend on
    // maxMergeItem.
    maxMergeItem = MergeRules::MaterialsNeeded(GetItemValue::RarityID(record));
    for (size_t i = 0; i < blankFrame.size(); ++i) {
        rs::SetShown(blankFrame[i], static_cast<int>(i) < maxMergeItem);
    }
    HideAnotherItem(record);
    SelectItem = {orderId};
    IsItemSlected = true;
    if (SingerItem* tile = TileOf(orderId)) {
        // The base now shows in its slot, so its tile leaves the list; CancelMerge brings it back.
        tile->gameObject()->SetActive(false);
    }
    ShowBaseSlots(record);
    state_ = MergeState::BaseChosen;
}

void MergeItemManager::HideAnotherItem(const std::string& base) {
    // Nothing is hidden here: fitting materials stay opaque and the rest is dimmed, by the same
    // rule that ChooseMaterial applies to a tap. A negative id becomes a huge value in the cast
    // below and is skipped too.
    for (const rs::Ref<SingerItem>& tile : _listSingerItem) {
        // A record whose order id lies past the list (a damaged list) keeps its tile as it is.
        if (!tile || static_cast<size_t>(tile->InventoryID) >= list_.size()) {
            continue;
        }
        const std::string& record = list_[static_cast<size_t>(tile->InventoryID)];
        const bool material =
            data_ != nullptr && MergeRules::IsMaterialFor(*data_, base, record, maxMergeItem);
        SetAlpha(*tile, material ? 1.0f : kPlaceholderAlpha);
    }
}

void MergeItemManager::ShowBaseSlots(const std::string& base) {
    const MyIten* item = GetItemValue::CatalogueItem(data_, base);
    if (item == nullptr) {
        return;
    }
    const int orderId = GetItemValue::OrderID(base);
    const int level = GetItemValue::ItemLevel(base);
    const int rarity = GetItemValue::RarityID(base);
    for (size_t slot = 0; slot < ListMergeItem.size(); ++slot) {
        SingerItem* tile = ListMergeItem[slot].get();
        if (tile == nullptr) {
            continue;
        }
        const int index = static_cast<int>(slot);
        // With two materials needed, the two slots from kFirstMaterialSlot on are used and the
        // next one is switched off.
        const bool used = index < kFirstMaterialSlot + maxMergeItem;
        tile->gameObject()->SetActive(used);
        if (!used) {
            continue;
        }
        // The result slot previews the merge: a base of rarity 2 is shown there with the frame of
        // rarity 3.
        tile->Show(*item, orderId, level, index == kResultSlot ? rarity + 1 : rarity);
        rs::SetShown(tile->UsedObj, false);
        if (index < kFirstMaterialSlot) {
            SetAlpha(*tile, 1.0f);
            continue;
        }
        // A placeholder: the base's picture for a copy of the same item, its type for any item.
        if (maxMergeItem == 3 && tile->ImageThump) {
            tile->ImageThump->SetSprite(ItemSprites::TypeIcon(*item));
        }
        // Show may have lit the badge for the base's set, but no material has been chosen for this
        // slot yet.
        rs::SetShown(tile->SSImageObject, false);
        tile->IsSs = false;
        SetAlpha(*tile, kPlaceholderAlpha);
    }
}

void MergeItemManager::ChooseMaterial(int orderId, const std::string& record) {
    // Checked before the material rule, so an item in use gets its own message even if it would
    // fit.
    if (GetItemValue::IsUsed(record)) {
        ShowMessage(kMessageInUse);
        PlayCue(KeyAudio::MenuUi_Wrong);
        return;
    }
    PlayCue(KeyAudio::MenuUi_selectTik);
    const std::string& base = list_[static_cast<size_t>(SelectItem.front())];
    if (data_ == nullptr || !MergeRules::IsMaterialFor(*data_, base, record, maxMergeItem)) {
        ShowMessage(kMessageNotCorrect);
        PlayCue(KeyAudio::MenuUi_Wrong);
        return;
    }
    // SelectItem also holds the base, hence the minus one: with the base and one material in it,
    // chosen is 1 and the next material goes to slot kFirstMaterialSlot + 1.
    const int chosen = static_cast<int>(SelectItem.size()) - 1;
    if (chosen >= maxMergeItem) {
        return;  // the set is complete
    }
    SelectItem.push_back(orderId);
    // The number includes the base, so the first material shows 2.
    ShowMessage(kMessageCorrect + std::to_string(SelectItem.size()));
    ShowMaterialSlot(kFirstMaterialSlot + chosen, record);
    if (SingerItem* tile = TileOf(orderId)) {
        tile->gameObject()->SetActive(false);
    }
    // chosen is the count before this pick: with two needed, the second pick finds chosen at 1,
    // and 1 + 1 completes the set.
    if (chosen + 1 == maxMergeItem) {
        rs::SetShown(BtnMerge, true);
        // MergeBtnClick asks for both the flag and the state, so they have to change together.
        MergeReady = true;
        state_ = MergeState::SetComplete;
    }
}

void MergeItemManager::ShowMaterialSlot(int slot, const std::string& material) {
    // A layout with too few slots only goes without the picture; the caller has already recorded
    // the choice.
    if (slot >= static_cast<int>(ListMergeItem.size()) || !ListMergeItem[static_cast<size_t>(slot)]) {
        return;
    }
    SingerItem& tile = *ListMergeItem[static_cast<size_t>(slot)];
    SetAlpha(tile, 1.0f);
    const MyIten* item = GetItemValue::CatalogueItem(data_, material);
    // Only when three materials are needed did the placeholder carry a type icon. Otherwise the
    // slot already shows the base's picture, and full opacity is enough.
    if (maxMergeItem == 3 && item != nullptr) {
        if (tile.ImageThump) {
            tile.ImageThump->SetSprite(ItemSprites::Picture(*item));
        }
        tile.IsSs = SingerItem::IsSpecialSet(*item);
        rs::SetShown(tile.SSImageObject, tile.IsSs);
    }
}

void MergeItemManager::ShowMessage(const std::string& text) const {
    if (TxtMessage) {
        TxtMessage->text = text;
    }
}

void MergeItemManager::HideSlotsAndFrames() {
    for (const rs::Ref<SingerItem>& slot : ListMergeItem) {
        rs::SetShown(slot, false);
    }
    for (const rs::Ref<rs::GameObject>& frame : blankFrame) {
        rs::SetShown(frame, false);
    }
}

// Returns the screen to an empty selection. MergeDone and MergeAllClick use it as well as the
// cancel button, so its sound plays there too.
void MergeItemManager::CancelMerge() {
    PlayCue(KeyAudio::MenuUi_Tik2);
    if (state_ == MergeState::Animating || state_ == MergeState::ResultShown) {
        return;  // past the point of return: only collect ends a merge under way
    }
    SelectItem.clear();
    IsItemSlected = false;
    for (const rs::Ref<SingerItem>& tile : _listSingerItem) {
        if (tile) {
            // Undoes both marks of a selection: tiles hidden because they were chosen, and tiles
            // dimmed by HideAnotherItem.
            tile->gameObject()->SetActive(true);
            SetAlpha(*tile, 1.0f);
        }
    }
    MergeReady = false;
    rs::SetShown(BtnMerge, false);
    rs::SetShown(NavBotBtn, false);
    HideSlotsAndFrames();
    state_ = MergeState::Idle;
}

// Closes from any state. A manual merge that was not collected has written nothing and is dropped
// as a whole; a merge-all is already saved and loses only its display.
void MergeItemManager::CloseMergePopup() {
    PlayCue(KeyAudio::MenuUi_Tik2);
    // Comes before the clearing, because a waiting sequence would otherwise resume on lists
    // emptied below: MergeAllSequence would index a result tile that is gone.
    StopAllRoutines();
    ClearListTiles();
    ClearCopies();
    ClearResultTiles();
    MergeReady = false;
    SelectItem.clear();
    IsItemSlected = false;
    for (const auto* object : {&BtnMerge, &BtnCollect, &BtnCollectAll}) {
        rs::SetShown(*object, false);
    }
    rs::SetShown(NavBotBtn, false);
    rs::SetShown(WarpListMergeAllItem, false);
    rs::SetShown(BackGroundMerge, false);
    HideSlotsAndFrames();
    state_ = MergeState::Idle;
    gameObject()->SetActive(false);
}

void MergeItemManager::CheckClose() {
    CloseMergePopup();
}

void MergeItemManager::MergeBtnClick() {
    if (!MergeReady || state_ != MergeState::SetComplete) {
        return;
    }
    // From here until collect, the state blocks a second tap on merge as well as selecting,
    // cancelling and merge-all; closing stays possible.
    state_ = MergeState::Animating;
    PlayCue(KeyAudio::MenuUi_Merge);
    if (MergeStartFx) {
        MergeStartFx->gameObject()->SetActive(true);
        MergeStartFx->Play();
    }
    FadeInBackground();
    rs::SetShown(BtnMerge, false);
    rs::SetShown(NavBotBtn, false);
    // The copies carry the animation, which lets the real slots be hidden at once. They must exist
    // before StartCopyMoves, which reads their positions.
    MakeCopies();
    HideSlotsAndFrames();
    // Needed each time, since MakeCopies begins with ClearCopies, which hides this group.
    rs::SetShown(GroupCloneItem, true);
    StartCopyMoves();
    StartRoutine(MergeSequence(rs::Time::timeAsDouble()));
}

void MergeItemManager::FadeInBackground() {
    if (BackGroundMerge) {
        // Made transparent before it is shown, or the backdrop would appear at its earlier opacity
        // before fading in.
        BackGroundMerge->color.a = 0;
        BackGroundMerge->gameObject()->SetActive(true);
        rs::Tweens::Fade(BackGroundMerge.get(), 1.0f, kBackgroundFade);
    }
}

void MergeItemManager::MakeCopies() {
    ClearCopies();
    if (!GroupCloneItem || !GroupMergeItem) {
        return;
    }
    // Starts the copies from the position of the real slots' group.
    GroupCloneItem->SetAnchoredPosition(GroupMergeItem->anchoredPosition());
    for (size_t slot = 0; slot < ListMergeItem.size(); ++slot) {
        const SingerItem* source = ListMergeItem[slot].get();
        if (source == nullptr) {
            // An empty entry keeps the indexes of copies and slots equal, which StartCopyMoves and
            // ShowMergeResult rely on.
            ListCloneItem.emplace_back(nullptr);
            continue;
        }
        SingerItem* copy = rs::Instantiate(source, GroupCloneItem->transform());
        copy->gameObject()->SetName("ItemClone" + std::to_string(slot));
        copy->IsMergeScrene = false;
        if (rs::Button* button = copy->GetComponent<rs::Button>()) {
            button->interactable = false;  // a copy only shows the merge
        }
        if (copy->LevelItem) {
            copy->LevelItem->gameObject()->SetActive(false);
        }
        rs::SetShown(copy->UsedObj, false);
        const int index = static_cast<int>(slot);
        if (index >= kFirstMaterialSlot) {
            rs::SetShown(copy->ItemType, false);
        }
        // The result's copy waits hidden for ShowMergeResult; copies of unused material slots stay
        // hidden throughout.
        const bool shown = index != kResultSlot && index < kFirstMaterialSlot + maxMergeItem;
        copy->gameObject()->SetActive(shown);
        ListCloneItem.emplace_back(copy);
    }
}

void MergeItemManager::StartCopyMoves() {
    if (GroupCloneItem) {
        const glm::vec2 home = GroupCloneItem->anchoredPosition();
        rs::Tweens::AnchorPos(GroupCloneItem.get(), {home.x, kCloneGroupDrop}, kCloneGroupSeconds);
    }
    const auto move = [this](size_t slot, glm::vec2 by, float at) {
        // Passes over copies that MakeCopies left hidden, such as the third material when only two
        // are needed.
        if (slot < ListCloneItem.size() && ListCloneItem[slot] &&
            ListCloneItem[slot]->gameObject()->activeSelf()) {
            rs::RectTransform* rect = ListCloneItem[slot]->GetComponent<rs::RectTransform>();
            rs::Tweens::AnchorPos(rect, rect->anchoredPosition() + by, kCopyTravel).SetDelay(at);
        }
    };
    if (!ListCloneItem.empty() && ListCloneItem[0]) {
        rs::RectTransform* rect = ListCloneItem[0]->GetComponent<rs::RectTransform>();
        rs::Tweens::AnchorPos(rect, rect->anchoredPosition() + glm::vec2(0, kBaseRise), kCopyTravel)
            .SetDelay(kBaseStart)
            .SetEase(rs::Ease::InQuad);
    }
    // Slot 2 travels left, slot 3 right and slot 4 down, all by the same distance but each with
    // its own start delay.
    move(2, {-kMaterialTravel, 0}, kMaterialStarts[0]);
    move(3, {kMaterialTravel, 0}, kMaterialStarts[1]);
    move(4, {0, -kMaterialTravel}, kMaterialStarts[2]);
}

rs::Routine MergeItemManager::MergeSequence(double tapAt) {
    // This is when the base's rise ends: its start delay plus its travel time.
    co_await Until(tapAt + kBaseStart + kCopyTravel);
    if (MergeStartFx) {
        MergeStartFx->Stop();
    }
    co_await Until(tapAt + kResultAt);
    ShowMergeResult();
    co_await Until(tapAt + kCollectAt);
    ShowCollect();
}

void MergeItemManager::ShowMergeResult() {
    // Hides all copies, including the result's, which is then brought back alone.
    for (const rs::Ref<SingerItem>& copy : ListCloneItem) {
        rs::SetShown(copy, false);
    }
    PlayCue(KeyAudio::MenuUi_effcet_up);
    if (MergeEndFx) {
        MergeEndFx->gameObject()->SetActive(true);
        MergeEndFx->Play();
    }
    if (kResultSlot < static_cast<int>(ListCloneItem.size()) && ListCloneItem[kResultSlot]) {
        rs::Transform* result = ListCloneItem[kResultSlot]->transform();
        // Scaled to zero before it is activated, so that it grows from nothing and is not seen at
        // full size first.
        result->SetLocalScale({0, 0, 0});
        ListCloneItem[kResultSlot]->gameObject()->SetActive(true);
        rs::Tweens::Scale(result, 1.0f, kResultScaleSeconds).SetEase(rs::Ease::OutBack);
    }
}

void MergeItemManager::ShowCollect() {
    rs::SetShown(BtnCollect, true);
    // BtnCollectClick accepts a tap only in this state, so the merge cannot be written before the
    // result has been shown.
    state_ = MergeState::ResultShown;
}

void MergeItemManager::BtnCollectClick() {
    if (state_ != MergeState::ResultShown) {
        return;
    }
    PlayCue(KeyAudio::MenuUi_Tik2);
    MergeDone();
}

void MergeItemManager::MergeDone() {
    // The base comes first and the rest are materials. The list is not empty here, because
    // ResultShown is reached only through a complete set, so front() is valid.
    const std::vector<int> chosen = SelectItem;
    // The raised base and its consumed materials land together: a stop between the writes must
    // not leave the base raised with its materials still owned.
    const bool saved = rs::SaveStore::Default().InTransaction([&chosen] {
        GetItemValue::SetUpgradeRalityItem(chosen.front());
        for (size_t i = 1; i < chosen.size(); ++i) {
            GetItemValue::SetDeleteItem(chosen[i]);
        }
    });
    // A failed save is only logged; the screen is refilled from the stored list either way.
    if (!saved) {
        rs::DevLog().error("the merge of item {} could not be saved durably", chosen.front());
    }
    ClearListTiles();
    // CancelMerge returns early while the state is ResultShown, so the state has to be reset first
    // or the selection would survive.
    state_ = MergeState::Idle;
    CancelMerge();
    // Loads the list again after the write, so that the tiles and their order ids match the stored
    // records.
    StartInintAllItem();
    rs::SetShown(BtnMerge, false);
    rs::SetShown(NavBotBtn, false);
    RebuildInventoryGrid();
    if (MergeStartFx) {
        MergeStartFx->gameObject()->SetActive(false);
    }
    if (MergeEndFx) {
        MergeEndFx->gameObject()->SetActive(false);
    }
    rs::SetShown(BtnCollect, false);
    rs::SetShown(BackGroundMerge, false);
    ClearCopies();
}

void MergeItemManager::ClearCopies() {
    for (const rs::Ref<SingerItem>& copy : ListCloneItem) {
        if (copy) {
            rs::Destroy(copy->gameObject());
        }
    }
    ListCloneItem.clear();
    if (GroupCloneItem) {
        // The drop tween has to end before the group is moved back, or it would go on and pull the
        // group down again.
        rs::Tweens::Kill(GroupCloneItem.get());
        GroupCloneItem->SetAnchoredPosition(GroupMergeItem ? GroupMergeItem->anchoredPosition()
                                                           : cloneGroupHome_);
        GroupCloneItem->gameObject()->SetActive(false);
    }
}

void MergeItemManager::RebuildInventoryGrid() const {
    // The inventory grid belongs to another screen and is refilled through that screen's hook.
    Corvex::HookSlot<ItemScreenHook>::Get().StartInintAllItem();
}

bool MergeItemManager::IsMergeAllReady() {
    // Asks about a freshly loaded list rather than list_, so the answer does not depend on this
    // screen having been filled.
    return MergeRules::IsMergeAllReady(LoadList());
}

UserData MergeItemManager::AddTaskExp(UserData profile, ETaskType kind, int amount) {
    // Changes the by-value copy and returns it, so a caller has to take the result back.
    MyUserData::AddTaskExp(profile, kind, amount);
    return profile;
}

UserData MergeItemManager::UpTaskItem(UserData profile, int newRarity) {
    // Each merge counts once as ItemMerge, and a result from EPIC to DIVINE counts once more for
    // its rarity: rarity 2 also adds 1 to kind 8 + 2 = 10, while rarity 1 adds nothing further.
    profile = AddTaskExp(std::move(profile), ETaskType::ItemMerge, 1);
    if (newRarity >= kFirstCountedRarity && newRarity <= kLastCountedRarity) {
        profile = AddTaskExp(std::move(profile), static_cast<ETaskType>(kRarityTaskOffset + newRarity), 1);
    }
    return profile;
}

// Carries out merge-all on the stored profile and returns the raised records for display, or an
// empty list when there is nothing to merge. The plan is made first, then the records and the task
// progress are changed in memory and saved together.
std::vector<std::string> MergeItemManager::GetListMergeItem() const {
    if (!rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) {
        return {};
    }
    UserData profile = MyUserData::LoadUserData();
    if (profile.ListAllItem.empty()) {
        LoadList();  // refills an empty profile list from the copy and saves it
        profile = MyUserData::LoadUserData();
    }
    const MergeRules::MergeAllPlan plan = MergeRules::PlanMergeAll(profile.ListAllItem);
    if (plan.upgraded.empty()) {
        return {};
    }
    // Both maps point at strings inside plan, which therefore has to outlive them and stay
    // unchanged. They let the loop below find a record's fate by its order id.
    std::unordered_map<int, const std::string*> upgraded;
    std::unordered_map<int, const std::string*> consumed;
    for (const std::string& record : plan.upgraded) {
        upgraded.emplace(GetItemValue::OrderID(record), &record);
    }
    for (const std::string& record : plan.consumed) {
        consumed.emplace(GetItemValue::OrderID(record), &record);
    }
    // Only collected in the loop: UpTaskItem moves the whole profile, list included, which would
    // pull the list from under the iteration.
    std::vector<int> raisedTo;
    for (std::string& record : profile.ListAllItem) {
        const int orderId = GetItemValue::OrderID(record);
        if (const auto raised = upgraded.find(orderId); raised != upgraded.end()) {
            // Raised and consumed records are both overwritten in place, never erased, so every
            // record keeps its position, which MergeSelectEvt uses as the order id.
            record = *raised->second;
            raisedTo.push_back(GetItemValue::RarityID(record));
        } else if (const auto used = consumed.find(orderId); used != consumed.end()) {
            record = *used->second;
        }
    }
    for (const int rarity : raisedTo) {
        profile = UpTaskItem(std::move(profile), rarity);
    }
    // The copy follows the profile: an empty profile list is refilled from it, and a stale copy
    // would bring the consumed items back.
    const bool saved = rs::SaveStore::Default().InTransaction([&profile] {
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(profile.ListAllItem);
    });
    if (!saved) {
        rs::DevLog().error("the merge-all could not be saved durably");
    }
    return plan.upgraded;
}

void MergeItemManager::MergeAllClick() {
    if (state_ == MergeState::Animating || state_ == MergeState::ResultShown) {
        return;  // a manual merge under way keeps its selection until collect
    }
    // Drops a half-made manual selection first, since merge-all may raise or consume the very
    // items it names.
    CancelMerge();
    PlayCue(KeyAudio::MenuUi_ShowResult);
    rs::SetShown(MergeAllBtnObject, false);
    // The merge is done and saved by this call; everything after it is display.
    const std::vector<std::string> results = GetListMergeItem();
    if (!results.empty()) {
        rs::SetShown(WarpListMergeAllItem, true);
        ClearResultTiles();
        for (const std::string& record : results) {
            SingerItem* tile = NewTile(MergeAllContentObj ? MergeAllContentObj->transform() : transform(),
                                       record, GetItemValue::RarityID(record));
            if (tile != nullptr) {
                rs::SetShown(tile->UsedObj, false);
                // Stays hidden until ShowResultTile reveals it in its turn.
                tile->gameObject()->SetActive(false);
            }
            // A record without a tile is stored as null and still takes its turn in
            // MergeAllSequence.
            ListCloneMergeItem.emplace_back(tile);
        }
        // Started once all tiles are in the list, because its length sets when the collect button
        // appears.
        StartRoutine(MergeAllSequence(rs::Time::timeAsDouble()));
        // Only over results: a backdrop with no collect button would leave nothing to press.
        FadeInBackground();
    }
}

rs::Routine MergeItemManager::MergeAllSequence(double tapAt) {
    for (size_t i = 0; i < ListCloneMergeItem.size(); ++i) {
        // Tile 0 is due at the tap and tile 3 three staggers later. After a slow frame, tiles that
        // are already due appear without a further wait.
        const double at = tapAt + kResultStagger * static_cast<double>(i);
        if (at > rs::Time::timeAsDouble()) {
            co_await Until(at);
        }
        ShowResultTile(i);
    }
    // With three tiles this is four staggers after the tap, two after the last tile was due.
    co_await Until(tapAt + kResultStagger * static_cast<double>(ListCloneMergeItem.size() + 1));
    rs::SetShown(BtnCollectAll, true);
}

void MergeItemManager::ShowResultTile(size_t index) {
    SingerItem* tile = ListCloneMergeItem[index].get();
    if (tile == nullptr) {
        return;
    }
    tile->transform()->SetLocalScale({0, 0, 0});
    tile->gameObject()->SetActive(true);
    rs::Tweens::Scale(tile->transform(), 1.0f, kResultTileScaleSeconds).SetEase(rs::Ease::OutBack);
}

void MergeItemManager::ClearResultTiles() {
    for (const rs::Ref<SingerItem>& tile : ListCloneMergeItem) {
        if (tile) {
            rs::Destroy(tile->gameObject());
        }
    }
    ListCloneMergeItem.clear();
}

void MergeItemManager::BtnCollectAllItem() {
    // Ends any sequence still waiting before the tiles it would show are destroyed.
    StopAllRoutines();
    ClearResultTiles();
    PlayCue(KeyAudio::MenuUi_Tik2);
    rs::SetShown(WarpListMergeAllItem, false);
    rs::SetShown(BtnCollectAll, false);
    ClearListTiles();
    RebuildInventoryGrid();
    // Until this refill, list_ still holds the records from before the merge; it loads the merged
    // ones and decides again whether the merge-all button may show.
    StartInintAllItem();
    rs::SetShown(BackGroundMerge, false);
}
