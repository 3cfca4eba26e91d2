/*
 * Pays the welcome bundle on a click, then refreshes the top bar, hides the gift, records it as
 * taken in both the profile and the save store, and hands over to the tutorial. The top bar,
 * effects and tutorial are optional and are skipped when absent.
 */
#include "menu/gift/FirstKeyGift.h"

#include "core/services/CurrencyTags.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(FirstKeyGift);

void FirstKeyGift::Start() {
    // bound_ keeps the click handler from being added twice by this instance.
    if (CollectBtn && !bound_) {
        bound_ = true;
        CollectBtn->onClick.Add(this, &FirstKeyGift::CollectFirstGift);
    }
}

void FirstKeyGift::CollectFirstGift() {
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), kGems);
    Wallet::AddCurrency(CurrencyId(ETagMoney::coins), kCoins);
    Wallet::AddCurrency(CurrencyId(ETagMoney::keynomal), kNormalKeys);
    Wallet::AddCurrency(CurrencyId(ETagMoney::keyvip), kGoldKeys);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    // Refreshed after the four payments, so the bar is not filled in ahead of them.
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowGemFx();
        fx->ShowKeyVipFx();
    }
    gameObject()->SetActive(false);
    UserData profile = MyUserData::LoadUserData();
    profile.FirstGift = true;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetBool(KeySave::FirstGift, true);
    // A linked TutControl wins over the shared instance.
    if (TutorialControl* tutorial = TutControl ? TutControl.get() : TutorialControl::_instance.get()) {
        tutorial->EnableTut1();
    }
}
