/*
 * Shows the four buff offers of a run and applies the ones taken. A button press goes to
 * ShowPopup, which blocks pausing, stops time and registers the back action; taking the offer, its
 * close mark and going back all end in ClosePopup, which undoes this and removes the offer's
 * button holder. The Comnplete methods then set a flag on GameAdsComtrol or heal the player, and
 * InitIconEffect draws icons and wave counts from those flags. Gem and roll offers are passed on
 * to sibling components.
 */
#include "live/offers/GameAdsOffers.h"

#include <string>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "live/offers/GemBonusOffer.h"
#include "live/offers/ItemRollOffer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(GameAdsOffers);

using OfferSlot = Corvex::HookSlot<Corvex::BonusOfferHook>;

namespace {

void SetShown(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Does nothing when no run controller exists.
void SetPauseReady(bool ready) {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = ready;
    }
}

}  // namespace

// Installed in Awake, ahead of Start, so the hook can be reached before the buttons are bound.
void GameAdsOffers::Awake() {
    OfferSlot::Install(this);
}

void GameAdsOffers::OnDestroy() {
    OfferSlot::Uninstall(this);
    // The registered back action captures this object, so it must not outlive it if a popup is
    // still open.
    rs::EventSystem::Current().RemovePanel(*this);
}

void GameAdsOffers::Start() {
    InitBtn();
}

void GameAdsOffers::InitBtn() {
    // Buttons left unset are skipped, so a screen may leave some of them out.
    const auto bind = [this](const rs::Ref<rs::Button>& button, void (GameAdsOffers::*handler)()) {
        if (button) {
            button->onClick.Add(this, handler);
        }
    };
    bind(X2DamageAdsBtn, &GameAdsOffers::ShowPopup_x2DamageAdsFc);
    bind(Hp100AdsBtn, &GameAdsOffers::ShowPopup_Add100HpFc);
    bind(Off50DamageAdsBtn, &GameAdsOffers::ShowPopup_Off50DamageFc);
    bind(OnFireAdsBtn, &GameAdsOffers::ShowPopup_OnFireFc);
    bind(PopupX2DmgBtn, &GameAdsOffers::AdClick_x2DamageAdsFc);
    bind(PopupHpBtn, &GameAdsOffers::AdClick_Add100HpFc);
    bind(PopupOff50Btn, &GameAdsOffers::AdClick_Off50DamageFc);
    bind(PopupOnFireBtn, &GameAdsOffers::AdClick_OnFireFc);
    bind(PopupX2CloseBtn, &GameAdsOffers::checkClosex2Damage);
    bind(PopupHpCloseBtn, &GameAdsOffers::checkCloseHp);
    bind(PopupOff50CloseBtn, &GameAdsOffers::checkCloseShield);
    bind(PopupOnFireCloseBtn, &GameAdsOffers::checkCloseFire);
    // The sibling offers bind their own buttons, and they do it from here rather than at a time of
    // their own.
    if (GemBonusOffer* gem = gameObject()->GetComponent<GemBonusOffer>()) {
        gem->InitBtn();
    }
    if (ItemRollOffer* roll = gameObject()->GetComponent<ItemRollOffer>()) {
        roll->InitBtn();
    }
    rs::RewardedVideo::Initialize();
}

// Ties each offer to its button, holder and popup in one place; a new offer needs a case here. Any
// of the three may be null, so callers check before use.
GameAdsOffers::Parts GameAdsOffers::PartsOf(Offer offer) const {
    switch (offer) {
        case Offer::x2Damage:
            return {X2DamageAdsBtn.get(), warpBtnX2.get(), PopupX2Damage.get()};
        case Offer::Hp:
            return {Hp100AdsBtn.get(), warpBtnHp.get(), PopupHp.get()};
        case Offer::Shield:
            return {Off50DamageAdsBtn.get(), warpBtnShield.get(), Popup50Damage.get()};
        case Offer::Fire:
            return {OnFireAdsBtn.get(), warpBtnFire.get(), PopupOnfire.get()};
    }
    return {nullptr, nullptr, nullptr};
}

void GameAdsOffers::ShowPopup(Offer offer) {
    const Parts parts = PartsOf(offer);
    SetPauseReady(false);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_game_popup);
    if (parts.button != nullptr && parts.button->transform()->childCount() > 0) {
        // Time stops right after, so the pulse runs on real time.
        rs::Transform* face = parts.button->transform()->GetChild(0);
        // Killing a running pulse can leave the face part way, so the scale is set back to 1
        // first. The pulse then goes 1 to 0.8 and back in 0.2 seconds.
        rs::Tweens::Kill(face);
        face->SetLocalScale(glm::vec3(1.0f));
        rs::Tweens::Scale(face, kPulseScale, kPulseTime).SetLoops(2, rs::LoopType::Yoyo).SetUpdate(true);
    }
    rs::Time::SetTimeScale(0);
    if (parts.popup != nullptr) {
        parts.popup->SetActive(true);
        RegisterBack(offer);
    }
}

// Dereferences the popup unchecked, so the caller must know it exists, as ShowPopup does. The
// offer is captured by value because the action runs long after this call returns.
void GameAdsOffers::RegisterBack(Offer offer) {
    rs::EventSystem::Current().AddPanel(*this, *PartsOf(offer).popup, [this, offer] { ClosePopup(offer); });
}

void GameAdsOffers::ClosePopup(Offer offer) {
    const Parts parts = PartsOf(offer);
    // A popup that isn't showing is left alone, so a repeated close can't restart time or drop the
    // holder of an offer that was not opened.
    if (parts.popup == nullptr || !parts.popup->activeSelf()) {
        return;
    }
    SetPauseReady(true);
    // Hiding the holder takes the offer's button away, whether the offer was taken or declined.
    if (parts.holder != nullptr) {
        parts.holder->SetActive(false);
    }
    parts.popup->SetActive(false);
    rs::EventSystem::Current().RemovePanel(*this);
    rs::Time::SetTimeScale(1);
}

void GameAdsOffers::AdClick_x2DamageAdsFc() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    Comnpletex2DamageAdsFc();
}
void GameAdsOffers::AdClick_Add100HpFc() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    ComnpleteAdd100HpFx();
}
void GameAdsOffers::AdClick_Off50DamageFc() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    ComnpleteOff50DamageFc();
}
void GameAdsOffers::AdClick_OnFireFc() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    ComnpleteOnFireFc();
}

// Closes first, so time runs again before the effect starts. The flag has to be set before
// InitIconEffect, which reads it to decide on the icon.
void GameAdsOffers::Comnpletex2DamageAdsFc() {
    checkClosex2Damage();
    if (GameAdsComtrol* ads = GameAdsComtrol::Instance.get()) {
        ads->Is_X2DamageNum = true;
    }
    InitIconEffect();
}

// Gives the player's full hit points as the gain. It is a one-off with no waves to count, so the
// icons are not refreshed.
void GameAdsOffers::ComnpleteAdd100HpFx() {
    checkCloseHp();
    if (Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer()) {
        player->GainHitPoint(player->GetFullHitPoint());
    }
}

void GameAdsOffers::ComnpleteOff50DamageFc() {
    checkCloseShield();
    if (GameAdsComtrol* ads = GameAdsComtrol::Instance.get()) {
        ads->Is_ShieldNum = true;
    }
    InitIconEffect();
}

void GameAdsOffers::ComnpleteOnFireFc() {
    checkCloseFire();
    if (GameAdsComtrol* ads = GameAdsComtrol::Instance.get()) {
        ads->Is_OnfireNum = true;
    }
    // Lights the road at once, even without a GameAdsComtrol; when there is one, InitIconEffect
    // decides again from the waves left.
    if (const InGameControler* run = InGameControler::Instance.get(); run && run->ItemSkill_FireRoad) {
        run->ItemSkill_FireRoad->SetActive(true);
    }
    InitIconEffect();
}

void GameAdsOffers::InitIconEffect() {
    const GameAdsComtrol* ads = GameAdsComtrol::Instance.get();
    if (ads == nullptr) {
        return;
    }
    // A count of 0 still shows the icon, with the text 0; it goes away at -1. The flag is needed
    // as well, since an offer not taken may also have a count of 0 or more.
    SetShown(IconEffectx2Dmg, ads->Is_X2DamageNum && ads->Ads_Wavex2AtkNum >= 0);
    SetShown(IconEffectShield, ads->Is_ShieldNum && ads->Ads_WaveShieldNum >= 0);
    const bool fireRuns = ads->Is_OnfireNum && ads->Ads_WaveFireNum >= 0;
    SetShown(IconEffectFire, fireRuns);
    if (const InGameControler* run = InGameControler::Instance.get(); run && run->ItemSkill_FireRoad) {
        // The run's own fire-road ability keeps the road once the offer's waves are over.
        run->ItemSkill_FireRoad->SetActive(fireRuns || run->IsItemFireRoad);
    }
    // The texts are written even while their icons are hidden, so they are up to date when shown.
    if (Txtx2Dmg) {
        Txtx2Dmg->text = std::to_string(ads->Ads_Wavex2AtkNum);
    }
    if (TxtShield) {
        TxtShield->text = std::to_string(ads->Ads_WaveShieldNum);
    }
    if (TxtFire) {
        TxtFire->text = std::to_string(ads->Ads_WaveFireNum);
    }
}

// This and the three methods below pass the call to a component on the same object and do nothing
// when it is absent.
void GameAdsOffers::showItemRollPopup() {
    if (ItemRollOffer* roll = gameObject()->GetComponent<ItemRollOffer>()) {
        roll->showItemRollPopup();
    }
}

void GameAdsOffers::Showx2GemPopup() {
    if (GemBonusOffer* gem = gameObject()->GetComponent<GemBonusOffer>()) {
        gem->Showx2GemPopup();
    }
}

void GameAdsOffers::checkCloseGemx2() {
    if (GemBonusOffer* gem = gameObject()->GetComponent<GemBonusOffer>()) {
        gem->checkCloseGemx2();
    }
}

void GameAdsOffers::checkCloseItemRoll() {
    if (ItemRollOffer* roll = gameObject()->GetComponent<ItemRollOffer>()) {
        roll->checkCloseItemRoll();
    }
}
