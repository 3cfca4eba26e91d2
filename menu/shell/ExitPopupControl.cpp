/*
 * Plays the exit confirmation's looping escape and handles its two buttons. Awake stores where the
 * figure stands, which must happen before a run moves it. OnEnable puts it back there, starts the
 * first run and a routine that repeats it; each finished run calls hideMan. Cancel and the back
 * key both end in CancelClick, which deactivates the object, and OnDisable then takes the panel
 * off the event system.
 */
#include "menu/shell/ExitPopupControl.h"

#include "core/services/KeyAudio.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(ExitPopupControl);

void ExitPopupControl::Awake() {
    if (EscapeMan) {
        const glm::vec3 at = EscapeMan->transform()->position();
        firstPosX = at.x;
        firstPosY = at.y;
        firstPosZ = at.z;
    }
}

void ExitPopupControl::OnEnable() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
    PlaceMan();
    if (ExitBtn) {
        ExitBtn->onClick.Add(this, &ExitPopupControl::ExitClick);
    }
    if (CancelButton) {
        CancelButton->onClick.Add(this, &ExitPopupControl::CancelClick);
    }
    RunAway();
    StartRoutine(RestartAnim());
    // On top of the menu while shown, so the back key closes it instead of reopening it.
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { CancelClick(); });
}

void ExitPopupControl::OnDisable() {
    rs::EventSystem::Current().RemovePanel(*this);
}

void ExitPopupControl::PlaceMan() {
    if (EscapeMan) {
        EscapeMan->transform()->SetPosition({firstPosX, firstPosY, firstPosZ});
        EscapeMan->SetActive(true);
    }
}

void ExitPopupControl::RunAway() {
    if (!EscapeMan) {
        return;
    }
    // The move is relative, so a run still under way would add its distance to the new one.
    rs::Tweens::Kill(EscapeMan->transform());
    rs::Tweens::MoveBy(EscapeMan->transform(), {kRunDistance, 0, 0}, kRunSeconds)
        .SetDelay(kRunDelay)
        .SetEase(rs::Ease::InBack)
        .OnComplete([this] { hideMan(); });
}

void ExitPopupControl::hideMan() {
    if (gateobj) {
        // Two yoyo loops take the gate up to 1.8 and back again, 0.5 s in all.
        rs::Tweens::Scale(gateobj->transform(), kGateScale, kGateSeconds)
            .SetLoops(2, rs::LoopType::Yoyo)
            .SetEase(rs::Ease::OutQuad);
    }
    if (EscapeMan) {
        EscapeMan->SetActive(false);
    }
}

rs::Routine ExitPopupControl::RestartAnim() {
    while (true) {
        // A run ends after 1 + 0.6 = 1.6 s, so the figure stays hidden for about 0.4 s before it
        // returns.
        co_await rs::WaitForSeconds{kRepeatSeconds};
        PlaceMan();
        RunAway();
    }
}

void ExitPopupControl::ExitClick() {
    rs::Application::Quit();
}

void ExitPopupControl::CancelClick() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_selectTik);
    gameObject()->SetActive(false);
}
