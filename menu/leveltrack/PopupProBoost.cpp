/*
 * Builds the level track from the rows kept in the profile and pays out one lane of one row at a
 * time. Start, FirstInit, a finished purchase and a collected lane all lead to BoostItemInit,
 * which drops the old row objects, reloads the profile and builds new ones, so the list is redrawn
 * from saved data instead of being patched. A click comes from BoostListItem with the row's index
 * and ends in Collect, which saves before it rebuilds. _userData is the working copy these steps
 * share.
 */
#include "menu/leveltrack/PopupProBoost.h"

#include <string>

#include "core/services/CurrencyTags.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "menu/leveltrack/LevelTrackRows.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(PopupProBoost);

using Parts = OfferPopupParts;

namespace {

// Returns a reference into the row, so Collect can set the flag through it; the row must outlive
// that use.
bool& LaneFlag(ProboostItem& row, PopupProBoost::Lane lane) {
    switch (lane) {
        case PopupProBoost::Lane::Free:
            return row.FreeCollect;
        case PopupProBoost::Lane::X1:
            return row.x1Collect;
        case PopupProBoost::Lane::X2:
            break;
    }
    return row.x2Collect;
}

int LaneGems(const ProboostItem& row, PopupProBoost::Lane lane) {
    // The lane's numeric value is the index into ListValueReward, so the enum and the authored
    // amounts must keep the same order. A lane with no amount gives 0 and is shown as x0.
    const size_t entry = static_cast<size_t>(lane);
    return entry < row.ListValueReward.size() ? row.ListValueReward[entry] : 0;
}

std::string Amount(const ProboostItem& row, PopupProBoost::Lane lane) {
    return "x" + std::to_string(LaneGems(row, lane));
}

}  // namespace

void PopupProBoost::Awake() {
    EnsureRows();
}

void PopupProBoost::EnsureRows() {
    // The menu builds the rows while the popup is still hidden, before it ever woke.
    if (rowsRead_) {
        return;
    }
    // Set before loading, so a failed load is not tried again by this instance and leaves
    // ListBoostData as it was.
    rowsRead_ = true;
    if (const LevelTrackRows* rows = LevelTrackRows::Load()) {
        ListBoostData = rows->ListBoostData;
    }
}

void PopupProBoost::Start() {
    BoostItemInit();
    PriceInit();
}

void PopupProBoost::OnEnable() {
    // Paired with the Remove in OnDisable, so the popup listens for purchases only while enabled.
    rs::Store::PurchaseDone.Add(this, &PopupProBoost::PurchaseComplete);
}

void PopupProBoost::OnDisable() {
    rs::Store::PurchaseDone.Remove(this, &PopupProBoost::PurchaseComplete);
}

void PopupProBoost::FirstInit() {
    BoostItemInit();
    PriceInit();
}

void PopupProBoost::ClearRows() {
    // Dropped first, so the list keeps no references to row views that are about to be destroyed.
    ListRows.clear();
    if (!WarpListItem) {
        return;
    }
    // Copied: hiding and destroying must not disturb the walk over the children.
    const std::vector<rs::Transform*> children = WarpListItem->transform()->children();
    for (rs::Transform* child : children) {
        // Hidden at once so the layout and the clicks of this frame only meet the new rows.
        child->gameObject()->SetActive(false);
        rs::Destroy(child->gameObject());
    }
}

void PopupProBoost::BoostItemInit() {
    EnsureRows();
    IsItemReady = 0;
    ClearRows();
    _userData = MyUserData::LoadUserData();
    // The authored rows are copied only into a profile that has none. After that the profile's own
    // copy, with its collected flags, is used, so later edits to the authored rows do not reach
    // it.
    if (_userData.ListProboostItem.empty()) {
        _userData.ListProboostItem = ListBoostData;
        MyUserData::SaveUsetData(_userData);
    }
    for (size_t i = 0; i < _userData.ListProboostItem.size(); ++i) {
        const ProboostItem& row = _userData.ListProboostItem[i];
        const bool reached = _userData.PlayerLevel >= row.LevelReward;
        BuildRow(row, static_cast<int>(i), reached);
        if (reached) {
            // Counts open lanes still to collect. At level 5, a row for level 3 with its free lane
            // taken adds 0 + 1 + 1 = 2, and a row for level 6 adds nothing.
            IsItemReady += (row.FreeCollect ? 0 : 1) + (row.x1Collect ? 0 : 1) + (row.x2Collect ? 0 : 1);
        }
    }
    Parts::Show(NotiProBoost, IsItemReady > 0);
}

void PopupProBoost::BuildRow(const ProboostItem& row, int index, bool reached) {
    if (!PrefabListBoostItem || !WarpListItem) {
        return;
    }
    rs::GameObject* object = rs::Instantiate(PrefabListBoostItem.get(), WarpListItem->transform());
    object->SetActive(true);
    BoostListItem* view = object->GetComponent<BoostListItem>();
    if (view == nullptr) {
        return;
    }
    view->Parrent = this;
    // The index comes back through the click and must match the row's place in ListProboostItem.
    view->IDItem = index;
    Parts::SetText(view->LevelTxt, std::to_string(row.LevelReward));
    Parts::SetText(view->Freetxt, Amount(row, Lane::Free));
    Parts::SetText(view->x1txt, Amount(row, Lane::X1));
    Parts::SetText(view->x2txt, Amount(row, Lane::X2));
    Parts::Show(view->FreeCheck, row.FreeCollect);
    Parts::Show(view->x1Check, row.x1Collect);
    Parts::Show(view->x2Check, row.x2Collect);
    // Locks are hidden on reached and unreached rows alike; the level requirement takes effect
    // through the buttons below.
    for (const rs::Ref<rs::GameObject>* lock : {&view->FreeLock, &view->x1Lock, &view->x2Lock}) {
        Parts::Show(*lock, false);
    }
    for (const rs::Ref<rs::Button>* button : {&view->FreeBtn, &view->x1Btn, &view->x2Btn}) {
        if (*button) {
            (*button)->SetInteractable(reached);
        }
    }
    ListRows.emplace_back(view);
}

void PopupProBoost::PriceInit() {
    Parts::SetText(X1TextBoost, Parts::OfferPrice(OfferIds::ProBoostOne));
    Parts::SetText(X2TextBoost, Parts::OfferPrice(OfferIds::ProBoostTwo));
    // Not sold: the paid lanes open by level alone.
    Parts::Show(X1BoostButton, false);
    Parts::Show(X2BoostButton, false);
}

void PopupProBoost::PurchaseComplete(const std::string& ItemID) {
    // Only the two boost offers play the sound, but any finished purchase rebuilds the rows.
    if (ItemID == OfferIds::ProBoostOne || ItemID == OfferIds::ProBoostTwo) {
        rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    }
    BoostItemInit();
    PriceInit();
}

void PopupProBoost::FreeCollect(int IDItem) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_selectTik);
    Collect(IDItem, Lane::Free);
}

void PopupProBoost::x1Collect(int IDItem) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_selectTik);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Cash);
    Collect(IDItem, Lane::X1);
}

void PopupProBoost::x2Collect(int IDItem) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_selectTik);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Cash);
    Collect(IDItem, Lane::X2);
}

void PopupProBoost::Collect(int IDItem, Lane lane) {
    // Reloaded so that the save below starts from the stored profile, not from the copy taken at
    // the last build.
    _userData = MyUserData::LoadUserData();
    if (IDItem < 0 || static_cast<size_t>(IDItem) >= _userData.ListProboostItem.size()) {
        return;
    }
    ProboostItem& row = _userData.ListProboostItem[IDItem];
    // Both row and collected point into _userData, which BoostItemInit replaces, so neither may be
    // used after that call.
    bool& collected = LaneFlag(row, lane);
    // A lane already taken pays nothing more.
    if (collected) {
        return;
    }
    const int gems = LaneGems(row, lane);
    collected = true;
    // One commit: the flag and the gems are kept together or not at all.
    rs::SaveStore::Default().InTransaction([&] {
        MyUserData::SaveUsetData(_userData);
        Wallet::AddCurrency(CurrencyId(ETagMoney::gems), gems);
    });
    Parts::RefreshTopBar();
    Parts::PlayGemFx();
    // Redraws the check marks and the badge from the saved profile. This also destroys the clicked
    // row while its click handler is still running; that handler does nothing after the call.
    BoostItemInit();
}
