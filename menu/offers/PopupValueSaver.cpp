/*
 * Shows how far the saver has filled and sells its gems. Start works out the bar, the amount and
 * the price from the stored PlayTime; a press on the button starts the purchase, and the delivery
 * event, heard while the component is enabled, reports the gems and closes the popup.
 */
#include "menu/offers/PopupValueSaver.h"

#include <algorithm>

#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "menu/offers/OfferDelivery.h"
#include "menu/offers/OfferGrants.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(PopupValueSaver);

using Parts = OfferPopupParts;

void PopupValueSaver::Start() {
    ItemInitPrice();
}

void PopupValueSaver::OnEnable() {
    OfferDelivery::Granted.Add(this, &PopupValueSaver::PurchaseComplete);
}

void PopupValueSaver::OnDisable() {
    OfferDelivery::Granted.Remove(this, &PopupValueSaver::PurchaseComplete);
}

void PopupValueSaver::ItemInitPrice() {
    Parts::SetText(PriceTxt, Parts::OfferPrice(OfferIds::ValueSaver));
    const int playTime = MyUserData::LoadUserData().PlayTime;
    // The casts keep the fraction that integer division would drop, and the cap holds the bar at
    // full once PlayTime passes kValueSaverRuns.
    const float share =
        std::min(static_cast<float>(playTime) / static_cast<float>(OfferGrants::kValueSaverRuns), 1.0f);
    if (SliderImage) {
        SliderImage->fillAmount = share;
    }
    ShownGems = OfferGrants::ValueSaverGems(playTime);
    Parts::SetText(CurrentValue, rs::Localization::Get(ValueTerm, {{"GemValue", std::to_string(ShownGems)}}));
    // The flag is set only when there is a button, and keeps a repeated call from binding Buy
    // twice.
    if (!bound_ && BuyBtn) {
        bound_ = true;
        BuyBtn->onClick.Add(this, &PopupValueSaver::Buy);
    }
}

void PopupValueSaver::Buy() {
    rs::Store::Buy(OfferIds::ValueSaver);
}

void PopupValueSaver::PurchaseComplete(const OfferGrant& grant) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    if (grant.ProductID != OfferIds::ValueSaver) {
        return;
    }
    // The message uses the amount in the grant, not ShownGems, which was worked out when the popup
    // started.
    ShowMessage(std::to_string(grant.Gems) + " Gems " + rs::Localization::Get("Txt_added"));
    Parts::RefreshTopBar();
    gameObject()->SetActive(false);
    Parts::PlayGemFx();
}

void PopupValueSaver::ShowMessage(const std::string& text) {
    Parts::ShowMessage(text);
}
