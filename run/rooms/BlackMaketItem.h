#pragma once

#include <string>

#include "core/framework/Trigger.h"
#include "core/services/GameSkill.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "run/rooms/BlackMaketControl.h"
#include "run/rooms/EBlackItemType.h"
#include "run/rooms/RoomStandingBar.h"

// One merchant stall: standing in it fills its bar, and a full bar buys its good with run coins,
// or shows the refusal while the tally is short.
class BlackMaketItem : public Corvex::Trigger {
    RS_COMPONENT(BlackMaketItem, Corvex::Trigger)
public:
    static constexpr const char* kNomalKeyId = "keynomal";
    static constexpr const char* kGoldKeyId = "keyvip";
    static constexpr float kHealShare = 0.5f;  // of the tank's full hit points

    bool IsEnter = false;
    rs::Ref<BlackMaketControl> MaketControl;
    EBlackItemType ItemType = EBlackItemType::GameSkill;
    GameSkill _gameSkill;
    rs::Ref<rs::GameObject> ItemContainer;
    rs::Ref<rs::SpriteRenderer> ItemImage;
    std::string KeyNomalSprite;
    std::string KeyGoldSprite;
    std::string HealingPointSprite;
    bool IsPurchase = false;
    bool IsNomalKey = true;
    int32_t ItemPrice = 10;
    rs::Ref<rs::Text> TxtPrice;
    rs::Ref<rs::GameObject> FxPurchaseDone;
    rs::Ref<rs::GameObject> FxPurchaseFalse;
    rs::Ref<rs::UiImage> PercentImage;
    RS_FIELDS(RS_F(IsEnter), RS_F(MaketControl), RS_F(ItemType), RS_F(_gameSkill), RS_F(ItemContainer),
              RS_F(ItemImage), RS_F(KeyNomalSprite), RS_F(KeyGoldSprite), RS_F(HealingPointSprite),
              RS_F(IsPurchase), RS_F(IsNomalKey), RS_F(ItemPrice), RS_F(TxtPrice), RS_F(FxPurchaseDone),
              RS_F(FxPurchaseFalse), RS_F(PercentImage))

    GameSkill* offeredSkill = nullptr;  // the offer's own record, read for its level when bought

    void SetPrice(int price);
    void SetSkill(GameSkill& skill);
    void ShowIcon(const std::string& picture);
    void TankEntered();
    void TankLeft();
    // False, with the refusal shown, when the run's tally is short.
    bool PurchaseItem();
    float BarFill() const { return bar_.fill(); }

    // The stall's own contact steps; the trigger base's creation and enable steps are kept.
    void OnTriggerEnter(rs::Collider& other) override;
    void OnTriggerExit(rs::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void HandOver();
    RoomStandingBar bar_;
};
