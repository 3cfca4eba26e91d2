/*
 * Turns standing in a stall into a purchase. Trigger contacts with the player's unit set IsEnter
 * and reset the bar, Update advances the bar, and once it reports full PurchaseItem takes the
 * coins and HandOver delivers the good. BlackMaketControl sets type, price and icon beforehand.
 * IsPurchase then stops Update from buying again.
 */
#include "run/rooms/BlackMaketItem.h"

#include "core/framework/UnitPlayer.h"
#include "core/services/Wallet.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(BlackMaketItem);

void BlackMaketItem::SetPrice(int price) {
    ItemPrice = price;
    if (TxtPrice) {
        TxtPrice->text = std::to_string(price);
    }
}

// Keeps both a copy of the offer's record and a pointer to it. HandOver prefers the pointer and
// uses the copy when no pointer was set.
void BlackMaketItem::SetSkill(GameSkill& skill) {
    _gameSkill = skill;
    offeredSkill = &skill;
    ShowIcon(skill.ImageThump);
}

void BlackMaketItem::ShowIcon(const std::string& picture) {
    if (ItemImage) {
        rs::SpriteAtlas::ShowPictureOn(*ItemImage, picture);
    }
}

void BlackMaketItem::Start() {
    bar_.Reset(PercentImage.get(), false);
}

void BlackMaketItem::TankEntered() {
    bar_.Reset(PercentImage.get(), true);
    // Hides a refusal left from an earlier visit, since TankLeft does not.
    if (FxPurchaseFalse) {
        FxPurchaseFalse->SetActive(false);
    }
    IsEnter = true;
}

void BlackMaketItem::TankLeft() {
    bar_.Reset(PercentImage.get(), false);
    IsEnter = false;
}

// A full bar whose price cannot be paid tries again every frame until the tank leaves.
void BlackMaketItem::Update() {
    if (IsEnter && !IsPurchase && bar_.Advance(PercentImage.get(), rs::Time::deltaTime())) {
        PurchaseItem();
    }
}

bool BlackMaketItem::PurchaseItem() {
    InGameControler* run = InGameControler::Instance.get();
    // A tally equal to the price is enough: 300 coins buy a 300 coin skill and leave 0. Without a
    // run the purchase is refused too.
    if (run == nullptr || run->TotalCoin < static_cast<float>(ItemPrice)) {
        if (FxPurchaseFalse) {
            FxPurchaseFalse->SetActive(true);
        }
        return false;
    }
    run->SetTotalCoin(run->TotalCoin - static_cast<float>(ItemPrice));
    if (FxPurchaseDone) {
        FxPurchaseDone->SetActive(true);
    }
    if (ItemContainer) {
        ItemContainer->SetActive(false);
    }
    // Without this, Update would charge again while the tank still stands here.
    IsPurchase = true;
    HandOver();
    return true;
}

void BlackMaketItem::HandOver() {
    switch (ItemType) {
        case EBlackItemType::GameSkill:
            if (MaketControl) {
                MaketControl->CheckCollectGameSkill(offeredSkill != nullptr ? *offeredSkill : _gameSkill);
            }
            break;
        case EBlackItemType::Healing:
            if (InGameControler* run = InGameControler::Instance.get();
                run != nullptr && run->MainCharacter) {
                // The gain is based on full hit points, not on what is left: 800 full asks for a
                // gain of 400.
                run->MainCharacter->GainHitPoint(run->MainCharacter->GetFullHitPoint() * kHealShare);
            }
            break;
        // The key its icon shows goes to the wallet.
        case EBlackItemType::KeyChestNomal:
            Wallet::AddCurrency(kNomalKeyId, 1);
            break;
        case EBlackItemType::KeychestGold:
            Wallet::AddCurrency(kGoldKeyId, 1);
            break;
    }
}

void BlackMaketItem::OnTriggerEnter(rs::Collider& other) {
    // Other colliders are ignored, so only an object carrying UnitPlayer starts the bar.
    if (other.gameObject() != nullptr && other.gameObject()->GetComponent<Corvex::UnitPlayer>() != nullptr) {
        TankEntered();
    }
}

void BlackMaketItem::OnTriggerExit(rs::Collider& other) {
    if (other.gameObject() != nullptr && other.gameObject()->GetComponent<Corvex::UnitPlayer>() != nullptr) {
        TankLeft();
    }
}
