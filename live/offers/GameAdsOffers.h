#pragma once

#include <array>

#include "core/framework/hooks/BonusOfferHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The run screen's four buff offers (double damage, full heal, damage shield, fire road) and the
// owner of the run's bonus-offer hook: each offer is taken or declined once per run, its popup
// stops time while shown, and the taken ones show an icon with their waves left.
class GameAdsOffers : public rs::Component, public Corvex::BonusOfferHook {
    RS_COMPONENT(GameAdsOffers, rs::Component)
public:
    enum class Offer { x2Damage = 0, Hp = 1, Shield = 2, Fire = 3 };

    rs::Ref<rs::Button> X2DamageAdsBtn;
    rs::Ref<rs::Button> Hp100AdsBtn;
    rs::Ref<rs::Button> Off50DamageAdsBtn;
    rs::Ref<rs::Button> OnFireAdsBtn;
    rs::Ref<rs::GameObject> warpBtnX2;
    rs::Ref<rs::GameObject> warpBtnHp;
    rs::Ref<rs::GameObject> warpBtnShield;
    rs::Ref<rs::GameObject> warpBtnFire;
    rs::Ref<rs::GameObject> PopupX2Damage;
    rs::Ref<rs::GameObject> PopupHp;
    rs::Ref<rs::GameObject> Popup50Damage;
    rs::Ref<rs::GameObject> PopupOnfire;
    rs::Ref<rs::Button> PopupX2DmgBtn;
    rs::Ref<rs::Button> PopupHpBtn;
    rs::Ref<rs::Button> PopupOff50Btn;
    rs::Ref<rs::Button> PopupOnFireBtn;
    // Each buff popup's close mark declines the offer, as going back does.
    rs::Ref<rs::Button> PopupX2CloseBtn;
    rs::Ref<rs::Button> PopupHpCloseBtn;
    rs::Ref<rs::Button> PopupOff50CloseBtn;
    rs::Ref<rs::Button> PopupOnFireCloseBtn;
    rs::Ref<rs::GameObject> IconEffectx2Dmg;
    rs::Ref<rs::GameObject> IconEffectShield;
    rs::Ref<rs::GameObject> IconEffectFire;
    rs::Ref<rs::Text> Txtx2Dmg;
    rs::Ref<rs::Text> TxtShield;
    rs::Ref<rs::Text> TxtFire;
    RS_FIELDS(RS_F(X2DamageAdsBtn), RS_F(Hp100AdsBtn), RS_F(Off50DamageAdsBtn), RS_F(OnFireAdsBtn),
              RS_F(warpBtnX2), RS_F(warpBtnHp), RS_F(warpBtnShield), RS_F(warpBtnFire), RS_F(PopupX2Damage),
              RS_F(PopupHp), RS_F(Popup50Damage), RS_F(PopupOnfire), RS_F(PopupX2DmgBtn), RS_F(PopupHpBtn),
              RS_F(PopupOff50Btn), RS_F(PopupOnFireBtn), RS_F(PopupX2CloseBtn), RS_F(PopupHpCloseBtn),
              RS_F(PopupOff50CloseBtn), RS_F(PopupOnFireCloseBtn), RS_F(IconEffectx2Dmg),
              RS_F(IconEffectShield), RS_F(IconEffectFire), RS_F(Txtx2Dmg), RS_F(TxtShield), RS_F(TxtFire))

    static constexpr float kPulseScale = 0.8f;
    static constexpr float kPulseTime = 0.1f;

    void InitBtn();

    void ShowPopup_x2DamageAdsFc() { ShowPopup(Offer::x2Damage); }
    void ShowPopup_Add100HpFc() { ShowPopup(Offer::Hp); }
    void ShowPopup_Off50DamageFc() { ShowPopup(Offer::Shield); }
    void ShowPopup_OnFireFc() { ShowPopup(Offer::Fire); }

    void AdClick_x2DamageAdsFc();
    void AdClick_Add100HpFc();
    void AdClick_Off50DamageFc();
    void AdClick_OnFireFc();

    void Comnpletex2DamageAdsFc();
    void ComnpleteAdd100HpFx();
    void ComnpleteOff50DamageFc();
    void ComnpleteOnFireFc();

    void checkClosex2Damage() { ClosePopup(Offer::x2Damage); }
    void checkCloseHp() { ClosePopup(Offer::Hp); }
    void checkCloseShield() { ClosePopup(Offer::Shield); }
    void checkCloseFire() { ClosePopup(Offer::Fire); }
    void checkCloseGemx2();
    void checkCloseItemRoll();

    // The hook: the magnet's pickups open the sibling gem and roll offers; the wave director
    // refreshes the icons.
    void showItemRollPopup() override;
    void Showx2GemPopup() override;
    void InitIconEffect() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Parts {
        rs::Button* button;
        rs::GameObject* holder;
        rs::GameObject* popup;
    };
    Parts PartsOf(Offer offer) const;
    void ShowPopup(Offer offer);
    void ClosePopup(Offer offer);
    // The popup shown, so that going back closes it (and no pause opens under it).
    void RegisterBack(Offer offer);
};
