/*
 * Previews the limited pack's item, starts its purchase, and shows a completion panel when the
 * delivery arrives. InitItem fills the texts and binds the buttons, FcPurchaseComplete opens the
 * panel, and CollectAndClose ends the flow. The item is already granted when the panel opens, so
 * collecting only plays effects and closes the popup.
 */
#include "menu/offers/PopupLimmitedPackCotrol.h"

#include <string>

#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "menu/offers/OfferDelivery.h"
#include "menu/offers/OfferGrants.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPacks.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(PopupLimmitedPackCotrol);

using Parts = OfferPopupParts;

void PopupLimmitedPackCotrol::Start() {
    InitItem();
}

void PopupLimmitedPackCotrol::OnEnable() {
    OfferDelivery::Granted.Add(this, &PopupLimmitedPackCotrol::FcPurchaseComplete);
}

void PopupLimmitedPackCotrol::OnDisable() {
    OfferDelivery::Granted.Remove(this, &PopupLimmitedPackCotrol::FcPurchaseComplete);
}

// Pads a single digit to two places for the text key: 7 becomes "07", while 12 and -1 stay as they
// are.
std::string PopupLimmitedPackCotrol::GetNumberstring(int ID) {
    const std::string digits = std::to_string(ID);
    return ID >= 0 && ID < 10 ? "0" + digits : digits;
}

void PopupLimmitedPackCotrol::InitItem() {
    Parts::SetText(PriceTxt, Parts::OfferPrice(OfferIds::LimmitedPack));
    if (const MyIten* item = Parts::Item(OfferPacks::Load().PurchaseItem)) {
        // Stops at the shorter of the two lists; with 3 labels and 2 ability slots, the third
        // label keeps the text it had.
        for (size_t i = 0; i < ItemAbilityTxtTexts.size() && i < item->AbilitySlot.size(); ++i) {
            Parts::SetText(
                ItemAbilityTxtTexts[i],
                rs::Localization::Get("ItemAbility_" + GetNumberstring(item->AbilitySlot[i].ItemSkillID)));
        }
        // Uses the level and rarity that OfferGrants gives this pack, so the attack shown is for
        // the item as granted. The two must change together.
        const float attack = GetItemValue::ItemEffectValue(*item, OfferGrants::kLimmitedLevel,
                                                           static_cast<int>(EItemRarity::EPIC));
        // The cast drops the fraction, so 153.9 shows as 153.
        Parts::SetText(AtkTxt, "Atk: " + std::to_string(static_cast<int>(attack)));
        Parts::SetPicture(ItemImage, Parts::ItemPicture(item->ItemUniqueID));
    }
    // Texts are refreshed on each call, but the listeners are added once. The flag is set even
    // when a button is missing, so one assigned later is not bound.
    if (bound_) {
        return;
    }
    bound_ = true;
    if (BuyBtn) {
        BuyBtn->onClick.Add(this, &PopupLimmitedPackCotrol::Buy);
    }
    if (CollectBtn) {
        CollectBtn->onClick.Add(this, &PopupLimmitedPackCotrol::CollectAndClose);
    }
}

void PopupLimmitedPackCotrol::Buy() {
    rs::Store::Buy(OfferIds::LimmitedPack);
}

void PopupLimmitedPackCotrol::FcPurchaseComplete(const OfferGrant& grant) {
    if (grant.ProductID != OfferIds::LimmitedPack || !grant.hasItem()) {
        return;
    }
    showFxoneItem();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Buy);
}

void PopupLimmitedPackCotrol::showFxoneItem() {
    Parts::Show(popupComplete, true);
}

void PopupLimmitedPackCotrol::CollectAndClose() {
    Parts::PlayGemFx();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Parts::RefreshTopBar();
    // The panel is hidden along with the popup, so it is not still showing when the popup next
    // opens.
    Parts::Show(popupComplete, false);
    gameObject()->SetActive(false);
}
