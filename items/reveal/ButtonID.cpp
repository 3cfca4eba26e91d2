/*
 * Passes a chest button's tap to the popup with the button's BtnID, at most once until IsClick is
 * cleared from outside this class.
 */
#include "items/reveal/ButtonID.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "items/reveal/PopupOpenChest.h"
#include "items/service/CloudAutoSave.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(ButtonID);

void ButtonID::Awake() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        // The handler is chosen once, so IsCollect must be set before Awake; changing it later has
        // no effect.
        if (IsCollect) {
            button->onClick.Add(this, &ButtonID::CollectClick);
        } else {
            button->onClick.Add(this, &ButtonID::ContinueClick);
        }
    }
}

void ButtonID::ContinueClick() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    if (IsClick || !_popupOpen) {
        return;
    }
    IsClick = true;
    _popupOpen->BtnContinueClick(BtnID);
}

void ButtonID::CollectClick() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    if (IsClick || !_popupOpen) {
        return;
    }
    // Set before the calls below, so a tap arriving during them is ignored.
    IsClick = true;
    Corvex::HookSlot<CloudAutoSave>::Get().AutoSaveCheck();
    _popupOpen->btnCollectClick(BtnID);
}
