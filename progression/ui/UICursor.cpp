/*
 * Hides the system cursor and moves an interface object to the mouse position instead. Update
 * reads the player's tank each frame for recoil and reload state, and swaps between the default
 * and the reloading cursor; without a tank everything stays as it last was.
 */
#include "progression/ui/UICursor.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/window/Screen.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UICursor);

void UICursor::Awake() {
    rs::Screen::SetCursorVisible(false);
    if (defaultCursorObj) {
        rectDefaultCursor = defaultCursorObj->GetComponent<rs::RectTransform>();
    }
    if (rectDefaultCursor) {
        // The base for the recoil width: Update starts from this size each frame, so the widening
        // does not build up.
        cursorDefaultSize = rectDefaultCursor->sizeDelta;
    }
}

void UICursor::Update() {
    const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (!tank) {
        return;
    }
    if (cursorT) {
        const glm::vec3 mouse = rs::Input::mousePosition() * UIMainControl::GetScaleFactor();
        cursorT->transform()->SetLocalPosition({mouse.x, mouse.y, 0});
    }
    if (rectDefaultCursor) {
        // Recoil 5 turns a 32 by 32 cursor into 42 by 42.
        rectDefaultCursor->sizeDelta = cursorDefaultSize + glm::vec2(2 * tank->GetRecoil());
    }
    if (tank->Reloading()) {
        ShowReloading();
        const float duration = tank->GetReloadDuration();
        // The test avoids a division by zero; 0.5 seconds into a reload of 2 fills a quarter.
        if (imgReloading && duration > 0) {
            imgReloading->fillAmount = tank->GetCurrentReload() / duration;
        }
    } else {
        HideReloading();
    }
}

void UICursor::ShowReloading() {
    // Update calls this on every frame of a reload, and the flag lets only the first call swap the
    // objects.
    if (reloading) {
        return;
    }
    if (defaultCursorObj) {
        defaultCursorObj->SetActive(false);
    }
    if (reloadingCursorObj) {
        reloadingCursorObj->SetActive(true);
    }
    reloading = true;
}

void UICursor::HideReloading() {
    if (!reloading) {
        return;
    }
    if (defaultCursorObj) {
        defaultCursorObj->SetActive(true);
    }
    if (reloadingCursorObj) {
        reloadingCursorObj->SetActive(false);
    }
    reloading = false;
}

}  // namespace Corvex_UI
