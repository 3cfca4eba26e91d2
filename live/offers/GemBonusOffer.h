#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The gem bonus a collected gem pickup offers: 30 to 44 gems, or twice that. Its popup stops time
// and only its own buttons close it.
class GemBonusOffer : public rs::Component {
    RS_COMPONENT(GemBonusOffer, rs::Component)
public:
    static constexpr int kLeastGems = 30;
    static constexpr int kMostGems = 44;

    rs::Ref<rs::GameObject> popupX2Gem;
    rs::Ref<rs::Text> GemValueTxt;
    rs::Ref<rs::Button> GetX1GemBtn;
    rs::Ref<rs::Button> GetX2GemBtn;
    int RewardGemValue = 0;
    RS_FIELDS(RS_F(popupX2Gem), RS_F(GemValueTxt), RS_F(GetX1GemBtn), RS_F(GetX2GemBtn), RS_F(RewardGemValue))

    void InitBtn();
    void Showx2GemPopup();
    void X1GemFc();
    void X2GemFc();
    void ComnpleteX2GemFc();
    void checkCloseGemx2();

protected:
    void OnDestroy() override;

private:
    static void ShowGemFx();
};
