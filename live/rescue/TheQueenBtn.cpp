/*
 * Ties the event window's open and close buttons to one show/hide routine over three objects, and
 * lets the notice refresh through Parrent on either click. Opening also hands the window to the
 * event system, so the back key runs the same close path as the button.
 */
#include "live/rescue/TheQueenBtn.h"

#include "core/services/MyUserData.h"
#include "live/rescue/SaveQueenControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(TheQueenBtn);

void TheQueenBtn::Start() {
    const UserData profile = MyUserData::LoadUserData();
    // Both flags must be set; a saved queen whose reward still waits keeps the entry visible.
    if (profile.QueenReward && profile.CompleteQueen) {
        gameObject()->SetActive(false);
        return;
    }
    if (!bound_) {
        bound_ = true;
        if (OpenBtn) {
            OpenBtn->onClick.Add(this, &TheQueenBtn::QueenClickOpen);
        }
        if (CloseBtn) {
            CloseBtn->onClick.Add(this, &TheQueenBtn::QueenClickClose);
        }
    }
}

void TheQueenBtn::OnDestroy() {
    // The registered back-key closure holds this component, so the entry must not outlive it.
    rs::EventSystem::Current().RemovePanel(*this);
}

void TheQueenBtn::QueenClickOpen() {
    if (Parrent) {
        Parrent->checkNoti();
    }
    ShowWindow(true);
    if (CanVasUi) {
        // The window takes the back key while it is shown.
        rs::EventSystem::Current().AddPanel(*this, *CanVasUi, [this] { QueenClickClose(); });
    }
}

void TheQueenBtn::QueenClickClose() {
    if (Parrent) {
        Parrent->checkNoti();
    }
    ShowWindow(false);
}

bool TheQueenBtn::windowShown() const {
    return CanVasUi && CanVasUi->activeSelf();
}

void TheQueenBtn::ShowWindow(bool shown) {
    for (const rs::Ref<rs::GameObject>* part : {&TheQueenObject, &CanVasUi, &BgQueenUi}) {
        if (*part) {
            (*part)->SetActive(shown);
        }
    }
}
