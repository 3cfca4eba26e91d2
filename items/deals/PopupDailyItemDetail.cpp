/*
 * Runs the daily-deal popup: it sends the buy tap to the shop with the slot's id, and hides itself
 * on close. Awake binds the buttons and registers the panel, and OnDestroy ends that registration.
 */
#include "items/deals/PopupDailyItemDetail.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "items/service/ShopCallback.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(PopupDailyItemDetail);

void PopupDailyItemDetail::Awake() {
    // Bound once for the popup's life: showing it again must not add a second purchase per tap.
    if (btnBuy) {
        btnBuy->onClick.Add(this, &PopupDailyItemDetail::BuyBtnClick);
    }
    if (btnClose) {
        btnClose->onClick.Add(this, &PopupDailyItemDetail::CheckClose);
    }
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { CheckClose(); });
}

// Runs at each showing, so the sound repeats while the bindings do not.
void PopupDailyItemDetail::OnEnable() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
}

void PopupDailyItemDetail::OnDestroy() {
    // The panel's callback captures this, so it must not outlive the popup.
    rs::EventSystem::Current().RemovePanel(*this);
}

void PopupDailyItemDetail::BuyBtnClick() {
    if (!Parrent) {
        return;
    }
    Corvex::HookSlot<ShopCallback>::Get().FinalBuyDailyItem(dailyItemID);
}

void PopupDailyItemDetail::CheckClose() {
    if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
}
