/*
 * Sells two packs through the store and reveals the item a delivery grants. The buy buttons only
 * start a purchase; its result arrives later through OfferDelivery::Granted, which is listened to
 * while the component is enabled. The first pack's grant runs a picture shuffle that ends on the
 * granted item and only then offers the collect button, while the second's opens its own panel at
 * once. Both collect buttons end in the same close.
 */
#include "menu/offers/PopupSpecialPackControl.h"

#include "core/services/KeyAudio.h"
#include "menu/offers/OfferDelivery.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPacks.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(PopupSpecialPackControl);

using Parts = OfferPopupParts;

void PopupSpecialPackControl::Start() {
    InitItem();
}

void PopupSpecialPackControl::OnEnable() {
    OfferDelivery::Granted.Add(this, &PopupSpecialPackControl::FcPurchaseComplete);
}

void PopupSpecialPackControl::OnDisable() {
    OfferDelivery::Granted.Remove(this, &PopupSpecialPackControl::FcPurchaseComplete);
}

void PopupSpecialPackControl::InitItem() {
    Parts::SetText(Price1, Parts::OfferPrice(OfferIds::SpecialPack1));
    Parts::SetText(Price2, Parts::OfferPrice(OfferIds::SpecialPack2));
    // Lets InitItem run again to refresh the prices without adding the click handlers a second
    // time.
    if (bound_) {
        return;
    }
    bound_ = true;
    if (BuyBtn1) {
        BuyBtn1->onClick.Add(this, &PopupSpecialPackControl::BuyPack1);
    }
    if (BuyBtn2) {
        BuyBtn2->onClick.Add(this, &PopupSpecialPackControl::BuyPack2);
    }
    for (const rs::Ref<rs::Button>* collect : {&CollectBtn1, &CollectBtn2}) {
        if (*collect) {
            (*collect)->onClick.Add(this, &PopupSpecialPackControl::CollectAndClose);
        }
    }
}

void PopupSpecialPackControl::BuyPack1() {
    rs::Store::Buy(OfferIds::SpecialPack1);
}

void PopupSpecialPackControl::BuyPack2() {
    rs::Store::Buy(OfferIds::SpecialPack2);
}

// Grants for other products, or without an item, change nothing here. ChosenIndex is a position in
// ListChooseMyitem, while ItemUniqueID names the item itself.
void PopupSpecialPackControl::FcPurchaseComplete(const OfferGrant& grant) {
    if (grant.ProductID == OfferIds::SpecialPack1 && grant.hasItem()) {
        ShowFxRandomItem(grant.ChosenIndex);
        rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Buy);
    } else if (grant.ProductID == OfferIds::SpecialPack2 && grant.hasItem()) {
        rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Buy);
        RevealedItem = grant.ItemUniqueID;
        Parts::Show(PopupCompletePack2, true);
    }
}

void PopupSpecialPackControl::ShowFxRandomItem(int RanD) {
    Parts::Show(PopupCompletePack1, true);
    // Hidden until showFxoneItem shows it again, so the item cannot be collected in the middle of
    // the shuffle.
    Parts::Show(CollectBtn1, false);
    Parts::SetText(NameItem, "???");
    AnimChangImage(RanD);
}

void PopupSpecialPackControl::AnimChangImage(int RanD) {
    const std::vector<int>& items = OfferPacks::Load().ListChooseMyitem;
    if (RanD < 0 || static_cast<size_t>(RanD) >= items.size()) {
        return;
    }
    // Ends a shuffle that is still running; two at once would both change the picture and advance
    // countImage.
    StopAllRoutines();
    StartRoutine(Shuffle(items[RanD]));
}

rs::Routine PopupSpecialPackControl::Shuffle(int uniqueId) {
    const std::vector<int>& items = OfferPacks::Load().ListChooseMyitem;
    while (true) {
        co_await rs::WaitForSeconds{kShuffleStep};
        // The old value is tested: starting from 0, the values 0 to 18 each show a picture and 19
        // ends the loop. That makes 19 pictures and 20 waits of 0.1 s, about two seconds before
        // the reveal.
        const int previous = countImage++;
        if (previous >= kShufflePictures) {
            break;
        }
        const int shown = items[rs::Random::Range(0, static_cast<int>(items.size()))];
        Parts::SetPicture(Popup1Image, Parts::ItemPicture(shown));
    }
    RevealedItem = uniqueId;
    showFxoneItem();
}

void PopupSpecialPackControl::showFxoneItem() {
    Parts::SetPicture(Popup1Image, Parts::ItemPicture(RevealedItem));
    const MyIten* item = Parts::Item(RevealedItem);
    // An id with no item behind it leaves the name blank instead of reading through null.
    Parts::SetText(NameItem, item ? item->Name : std::string());
    Parts::Show(CollectBtn1, true);
}

void PopupSpecialPackControl::CollectAndClose() {
    Parts::PlayGemFx();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Parts::RefreshTopBar();
    // Both panels are hidden along with the popup, so neither is still open when it is next shown.
    Parts::Show(PopupCompletePack1, false);
    Parts::Show(PopupCompletePack2, false);
    gameObject()->SetActive(false);
}
