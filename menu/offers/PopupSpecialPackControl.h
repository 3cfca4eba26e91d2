#pragma once

#include "menu/offers/OfferGrant.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The two special packs: their prices and buy buttons, and the reveal of the item a delivery
// granted (the first pack's after a shuffle of pictures, the second's on its own panel).
class PopupSpecialPackControl : public rs::Component {
    RS_COMPONENT(PopupSpecialPackControl, rs::Component)
public:
    static constexpr float kShuffleStep = 0.1f;
    static constexpr int kShufflePictures = 19;

    rs::Ref<rs::Text> Price1;
    rs::Ref<rs::Text> Price2;
    rs::Ref<rs::Button> BuyBtn1;
    rs::Ref<rs::Button> BuyBtn2;
    rs::Ref<rs::GameObject> PopupCompletePack1;
    rs::Ref<rs::GameObject> PopupCompletePack2;
    rs::Ref<rs::Button> CollectBtn1;
    rs::Ref<rs::Button> CollectBtn2;
    rs::Ref<rs::Text> NameItem;
    rs::Ref<rs::UiImage> Popup1Image;
    RS_FIELDS(RS_F(Price1), RS_F(Price2), RS_F(BuyBtn1), RS_F(BuyBtn2), RS_F(PopupCompletePack1),
              RS_F(PopupCompletePack2), RS_F(CollectBtn1), RS_F(CollectBtn2), RS_F(NameItem),
              RS_F(Popup1Image))

    // Never reset: only the popup's first shuffle runs its whole length.
    int countImage = 0;
    int RevealedItem = -1;  // ItemUniqueID the reveal ended on

    void InitItem();
    void FcPurchaseComplete(const OfferGrant& grant);
    void ShowFxRandomItem(int RanD);
    void showFxoneItem();
    void AnimChangImage(int RanD);
    void CollectAndClose();
    void BuyPack1();
    void BuyPack2();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine Shuffle(int uniqueId);

    bool bound_ = false;
};
