/*
 * Plays the reveal of one chest as a timed routine and then hands control back to the popup. Fill
 * has to come before StartEffect, because the routine reads the stored item and rarity as it
 * starts. At the end a multi-chest reveal asks for the next chest and removes itself, while a
 * single one stays and has the popup show its buttons.
 */
#include "items/reveal/ChestFxItem.h"

#include "core/services/KeyAudio.h"
#include "items/inventory/ItemSprites.h"
#include "items/reveal/PopupOpenChest.h"
#include "items/reveal/RarityColour.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(ChestFxItem);

namespace {

void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ChestFxItem::Fill(const MyIten& item, int rarity, bool gold) {
    _myIten = item;
    ItemRality = rarity;
    if (ChestImage) {
        ChestImage->SetSprite(gold ? vipChestSprite : NomalChestSprite);
    }
}

void ChestFxItem::StartEffect() {
    gameObject()->SetActive(true);
    StartRoutine(Effect());
}

rs::Routine ChestFxItem::Effect() {
    rs::SoundPlayer::Get().Play(KeyAudio::Skillwind);
    if (TextName) {
        TextName->text = _myIten.Name;
    }
    if (TextRality) {
        TextRality->text = RarityColour::Term(ItemRality);
        TextRality->color = RarityColour::Of(ItemRality);
    }
    if (TypeItemImage) {
        TypeItemImage->SetSprite(ItemSprites::TypeIcon(_myIten));
    }
    if (ItemFrame) {
        ItemFrame->SetSprite(ItemSprites::Frame(ItemRality));
    }
    if (ItemThump) {
        ItemThump->SetSprite(ItemSprites::Picture(_myIten));
    }
    // The k constants and EndTimmer are times counted from the start, so each wait is the
    // difference between two neighbours. They must stay in ascending order, and moving one step
    // leaves the later ones at their times.
    co_await rs::WaitForSeconds{kChestIn};
    if (ChestObject) {
        ChestObject->SetActive(true);
        // Scaled to zero before the tween so that the chest grows from nothing.
        ChestObject->transform()->SetLocalScale(glm::vec3(0.0f));
        rs::Tweens::Scale(ChestObject->transform(), 1.0f, kChestScale).SetEase(rs::Ease::OutBack);
    }
    co_await rs::WaitForSeconds{kLoad - kChestIn};
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Merge);
    Show(FxLoadNomal, true);
    co_await rs::WaitForSeconds{kOpen - kLoad};
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_mo_ruong);
    Show(ChestObject, false);
    Show(OpenFx, true);
    Show(itemObj, true);
    co_await rs::WaitForSeconds{EndTimmer - kOpen};
    Show(TextTitleObj, true);
    co_await rs::WaitForSeconds{1.0f};
    // Without a popup the routine ends here, and the revealed item stays on screen.
    if (!Parrent) {
        co_return;
    }
    if (IsMulti) {
        Parrent->NextMultiChest();
        TakeAway();
    } else {
        Parrent->ShowBtn(ChestID);
    }
}

void ChestFxItem::TakeAway() {
    if (itemObj) {
        rs::Tweens::Scale(itemObj->transform(), 0.0f, kTakeAway).SetEase(rs::Ease::InBack);
    }
    if (TextTitleObj) {
        rs::Tweens::Scale(TextTitleObj->transform(), 0.0f, kTakeAway).SetDelay(kTitleDelay).SetEase(rs::Ease::InBack);
    }
    // The title starts shrinking kTitleDelay late and takes kTakeAway, so this sum is when its
    // tween ends; a shorter delay would cut it off.
    rs::Destroy(gameObject(), kTitleDelay + kTakeAway);
}
