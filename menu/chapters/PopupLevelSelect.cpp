/*
 * Runs the offer buttons of the home tab and the popups they open. Start wires the buttons, sets
 * which of them show, registers the popups as event panels, then updates the visit count and the
 * daily gem button. Purchases arrive through the Store event while the component is enabled and
 * hide the button of the offer bought. The daily gems work on the saved profile, with a copy in
 * _userData that guards against a second collection.
 */
#include "menu/chapters/PopupLevelSelect.h"

#include "core/services/CurrencyTags.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "menu/offers/OfferGrants.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPopupParts.h"
#include "menu/shell/PressFeedback.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/DateTime.h"
#include "platform/data/SaveStore.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

RS_REGISTER_COMPONENT(PopupLevelSelect);

using Parts = OfferPopupParts;

void PopupLevelSelect::Start() {
    for (const rs::Ref<rs::GameObject>* button :
         {&BtnMonthCard, &BtnProBoost, &BtnfirstPurchase, &BtnEmmaTask, &BtnValueSaver, &BtnSpecialPack,
          &BtnLimmitedPack}) {
        // BtnCollectMonth is not in this list, so it gets a click handler below but no press
        // feedback.
        EvtTriggerSet(button->get());
    }
    Bind(BtnMonthCard, &PopupLevelSelect::OpenMonthChest);
    Bind(BtnProBoost, &PopupLevelSelect::OpenProBoost);
    Bind(BtnfirstPurchase, &PopupLevelSelect::OpenFirstPurchase);
    Bind(BtnValueSaver, &PopupLevelSelect::OpenValueSaver);
    Bind(BtnSpecialPack, &PopupLevelSelect::OpenSpecialPack);
    Bind(BtnLimmitedPack, &PopupLevelSelect::OpenLimmitedPack);
    Bind(BtnEmmaTask, &PopupLevelSelect::OpenEmmaTask);
    Bind(BtnCollectMonth, &PopupLevelSelect::CollectMonthClick);
    IntitBtn();
    AddPopupPanels();
    CheckPopupSpecialLimmited();
    InitMonthCollect();
    PopupStartGame();
}

// Paired with OnDisable, so a disabled screen gets no purchase events.
void PopupLevelSelect::OnEnable() {
    rs::Store::PurchaseDone.Add(this, &PopupLevelSelect::FcPurchaseComplete);
}

void PopupLevelSelect::OnDisable() {
    rs::Store::PurchaseDone.Remove(this, &PopupLevelSelect::FcPurchaseComplete);
}

// Tolerates a missing reference or an object without a Button, so a scene may leave out some of
// the buttons.
void PopupLevelSelect::Bind(const rs::Ref<rs::GameObject>& button, void (PopupLevelSelect::*open)()) {
    if (!button) {
        return;
    }
    if (rs::Button* click = button->GetComponent<rs::Button>()) {
        click->onClick.Add(this, open);
    }
}

void PopupLevelSelect::Update() {
    if (rs::Input::GetKeyDown(rs::KeyCode::Escape) || rs::Input::GetButtonDown("Cancel")) {
        CheckBackBtnClosePopup();
    }
}

void PopupLevelSelect::IntitBtn() {
    Parts::Show(BtnSpecialPack, false);
    Parts::Show(BtnLimmitedPack, false);
    Parts::Show(BtnfirstPurchase, false);
    Parts::Show(BtnValueSaver, false);
    Parts::Show(BtnProBoost, true);
}

// Both special packs share one button, so buying either hides it. An id not listed here changes
// nothing.
void PopupLevelSelect::FcPurchaseComplete(const std::string& ItemID) {
    if (ItemID == OfferIds::FirstPurchase) {
        Parts::Show(BtnfirstPurchase, false);
    } else if (ItemID == OfferIds::SpecialPack1 || ItemID == OfferIds::SpecialPack2) {
        Parts::Show(BtnSpecialPack, false);
    } else if (ItemID == OfferIds::LimmitedPack) {
        Parts::Show(BtnLimmitedPack, false);
    } else if (ItemID == OfferIds::ValueSaver) {
        Parts::Show(BtnValueSaver, false);
    }
}

// Counts visits once TutUi is set in the profile; before that the stored count is left alone.
void PopupLevelSelect::CheckPopupSpecialLimmited() {
    if (!MyUserData::LoadUserData().TutUi) {
        return;
    }
    rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeyPopupIap)) {
        store.SetInt(KeyPopupIap, 1);
        return;
    }
    int visits = store.GetInt(KeyPopupIap, 0) + 1;
    // With kVisitCycle at 2, a stored 2 becomes 3 here and wraps to 0, and the next visit stores
    // 1.
    if (visits > kVisitCycle) {
        visits = 0;
    }
    store.SetInt(KeyPopupIap, visits);
}

void PopupLevelSelect::InitMonthCollect() {
    _userData = MyUserData::LoadUserData();
    const rs::DateTime now = rs::DateTime::Now();
    // The first visit stamps the current time, so the difference below is 0 days and the button
    // stays hidden until a full day has passed.
    if (!_userData.SaveDateTime) {
        _userData.DailyMonthDateTime = now;
        _userData.SaveDateTime = true;
        MyUserData::SaveUsetData(_userData);
    }
    if ((now - _userData.DailyMonthDateTime).totalDays() < 1.0) {
        Parts::Show(BtnCollectMonth, false);
        return;
    }
    // Clearing the flag opens a new collection; CollectMonthClick refuses to pay while it is set.
    _userData.DailyMonthCollect = false;
    Parts::Show(BtnCollectMonth, true);
    Parts::SetText(TextMonthGemValue, "x" + std::to_string(OfferGrants::kDailyGems));
    MyUserData::SaveUsetData(_userData);
}

void PopupLevelSelect::CollectMonthClick() {
    if (_userData.DailyMonthCollect) {
        Parts::Show(BtnCollectMonth, false);
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Cash);
    // Loads the profile afresh so that changes saved since the screen came up are not overwritten
    // by the older _userData.
    UserData profile = MyUserData::LoadUserData();
    profile.DailyMonthCollect = true;
    profile.DailyMonthDateTime = rs::DateTime::Now();
    Parts::Show(BtnCollectMonth, false);
    MyUserData::SaveUsetData(profile);
    // Without this copy the guard at the top would still see the old flag, and another press would
    // pay again.
    _userData = profile;
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), OfferGrants::kDailyGems);
    Parts::PlayGemFx();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Parts::RefreshTopBar();
}

void PopupLevelSelect::PopupStartGame() {
    const UserData profile = MyUserData::LoadUserData();
    // PlayTime counts started runs, so with kPlaysBeforeFx at 2 the effect begins from the third
    // run on.
    if (IapFirst && !profile.IsFirstPlay && profile.PlayTime > kPlaysBeforeFx) {
        IapFirst->IsRunAnimationFx = true;
    }
}

void PopupLevelSelect::OpenMonthChest() {
    Parts::Show(popupChest, true);
}

void PopupLevelSelect::OpenProBoost() {
    Parts::Show(popupProBoost, true);
}

void PopupLevelSelect::OpenFirstPurchase() {
    Parts::Show(popupFirstPurchase, true);
}

void PopupLevelSelect::OpenValueSaver() {
    Parts::Show(popupValueSaver, true);
}

void PopupLevelSelect::OpenSpecialPack() {
    Parts::Show(PopupSpecialPack, true);
}

void PopupLevelSelect::OpenLimmitedPack() {
    Parts::Show(PopupLimmitedPack, true);
}

// Each popup under the group is a panel of its own, so the pad's highlight stays inside it and going
// back closes it instead of reaching the home tab, which would ask to quit.
void PopupLevelSelect::AddPopupPanels() {
    rs::EventSystem& events = rs::EventSystem::Current();
    rs::Transform* holder = transform();
    // Covers the direct children present at Start; a popup added later gets no panel from this
    // loop.
    for (int i = 0; i < holder->childCount(); ++i) {
        rs::GameObject* popup = holder->GetChild(i)->gameObject();
        if (rs::RectTransform* shape = popup->GetComponent<rs::RectTransform>()) {
            events.AddPanel(*shape, *popup, [this] { CheckBackBtnClosePopup(); });
        }
    }
}

// Hides every direct child, open or not, so anything placed directly under this object has to be a
// popup.
void PopupLevelSelect::CheckBackBtnClosePopup() {
    rs::Transform* holder = transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        holder->GetChild(i)->gameObject()->SetActive(false);
    }
}

void PopupLevelSelect::OpenEmmaTask() {
    if (popupEmmaTask) {
        popupEmmaTask->SetActive(true);
    }
}

void PopupLevelSelect::BtnResponse(rs::GameObject* button, bool isDown) {
    PressFeedback::Respond(button, isDown);
}

void PopupLevelSelect::EvtTriggerSet(rs::GameObject* button) {
    PressFeedback::Attach(button);
}
