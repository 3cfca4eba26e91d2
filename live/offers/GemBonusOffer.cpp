/*
 * Runs the gem bonus popup from its opening to the payout. Showx2GemPopup draws the amount, keeps
 * it in RewardGemValue and stops time. X1GemFc and X2GemFc then close the popup first and pay the
 * wallet afterwards, once or twice that amount. Closing undoes what opening did to the pause flag,
 * the event system panel and the time scale, so these must change in pairs.
 */
#include "live/offers/GemBonusOffer.h"

#include <string>

#include "core/framework/AudioManager.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/services/CurrencyTags.h"
#include "core/services/KeyAudio.h"
#include "core/services/Wallet.h"
#include "menu/topbar/CollectGemFx.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(GemBonusOffer);

namespace {

// Without a running InGameControler there is no flag to set, and the call does nothing.
void SetPauseReady(bool ready) {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = ready;
    }
}

}  // namespace

void GemBonusOffer::InitBtn() {
    if (GetX1GemBtn) {
        GetX1GemBtn->onClick.Add(this, &GemBonusOffer::X1GemFc);
    }
    if (GetX2GemBtn) {
        GetX2GemBtn->onClick.Add(this, &GemBonusOffer::X2GemFc);
    }
}

void GemBonusOffer::OnDestroy() {
    // A popup still open when its owner goes away must not leave its panel registered.
    rs::EventSystem::Current().RemovePanel(*this);
}

void GemBonusOffer::Showx2GemPopup() {
    SetPauseReady(false);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_game_popup);
    // The upper bound is exclusive, hence the + 1: Range(30, 45) yields 30 to 44.
    RewardGemValue = rs::Random::Range(kLeastGems, kMostGems + 1);
    if (GemValueTxt) {
        GemValueTxt->text = "x" + std::to_string(RewardGemValue);
    }
    if (popupX2Gem) {
        popupX2Gem->SetActive(true);
        // The key goes to the popup and does nothing there: only its buttons close it.
        rs::EventSystem::Current().AddPanel(*this, *popupX2Gem, nullptr);
    }
    rs::Time::SetTimeScale(0);
}

void GemBonusOffer::checkCloseGemx2() {
    SetPauseReady(true);
    if (popupX2Gem) {
        popupX2Gem->SetActive(false);
    }
    rs::EventSystem::Current().RemovePanel(*this);
    rs::Time::SetTimeScale(1);
}

void GemBonusOffer::ShowGemFx() {
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowGemFx();
    }
}

void GemBonusOffer::X1GemFc() {
    checkCloseGemx2();
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect);
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), RewardGemValue);
    ShowGemFx();
}

void GemBonusOffer::X2GemFc() {
    checkCloseGemx2();
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    ComnpleteX2GemFc();
}

void GemBonusOffer::ComnpleteX2GemFc() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect);
    if (GameAdsComtrol* ads = GameAdsComtrol::Instance.get()) {
        ads->Is_SpawnGemNum = true;
    }
    // X2GemFc has closed the popup already; closing here as well covers a direct call of this
    // public method.
    checkCloseGemx2();
    // A drawn value of 37 pays 74 here and 37 in X1GemFc.
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), 2 * RewardGemValue);
    ShowGemFx();
}
