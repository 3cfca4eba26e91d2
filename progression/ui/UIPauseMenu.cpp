/*
 * Runs the pause panel through one static instance that Awake sets; Show and Hide forward to it
 * and do nothing while it is unset. While the panel is active, Update holds the time scale at 0,
 * and enabling or disabling it adds it to or removes it from the event system. The button handlers
 * carry the ways out, and going back shares the resume path.
 */
#include "progression/ui/UIPauseMenu.h"

#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/ui/TimeStopPanels.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIPauseMenu);

void UIPauseMenu::Awake() {
    instance = this;
    thisObj = gameObject();
    canvasGroup = GetComponent<rs::CanvasGroup>();
    if (!canvasGroup) {
        canvasGroup = gameObject()->AddComponent<rs::CanvasGroup>();
    }
    canvasGroup->alpha = 0;
    if (rs::RectTransform* rect = GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    BindButtons();
    // Deactivated last, once the canvas group exists and the buttons are bound, so the panel stays
    // hidden until it is shown.
    thisObj->SetActive(false);
}

void UIPauseMenu::BindButtons() {
    if (resumeButton) {
        resumeButton->onClick.Add(this, &UIPauseMenu::OnResumeButton);
    }
    if (restartButton) {
        restartButton->onClick.Add(this, &UIPauseMenu::OnRestartButton);
    }
    if (menuButton) {
        menuButton->onClick.Add(this, &UIPauseMenu::OnMenuButton);
    }
}

void UIPauseMenu::OnEnable() {
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { GoBack(); });
}

void UIPauseMenu::OnDisable() {
    rs::EventSystem::Current().RemovePanel(*this);
    TimeStopPanels::Forget(*this);
}

// Going back closes the panel and resumes, as its resume button does: a resume that left the
// panel up would let the keys drive the tank under it.
void UIPauseMenu::GoBack() {
    OnResumeButton();
}

void UIPauseMenu::OnDestroy() {
    // Only the registered panel clears the pointer, so destroying an older duplicate leaves the
    // newer one reachable.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIPauseMenu::Update() {
    // Written on every update, so a time scale set elsewhere does not last while the panel is
    // active.
    rs::Time::SetTimeScale(0);
}

void UIPauseMenu::Show() {
    if (instance) {
        instance->_Show();
    }
}

void UIPauseMenu::Hide() {
    if (instance) {
        instance->_Hide();
    }
}

void UIPauseMenu::_Show() {
    TimeStopPanels::Open(*this, true);
    rs::Screen::SetCursorVisible(true);
    UIMainControl::FadeIn(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UIPauseMenu::_Hide() {
    rs::Screen::SetCursorVisible(false);
    UIMainControl::FadeOut(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UIPauseMenu::OnResumeButton() {
    // An inactive panel gets no Update, which would otherwise write a time scale of 0 again after
    // the stop is closed.
    thisObj->SetActive(false);
    TimeStopPanels::Close(*this, true);
}

void UIPauseMenu::OnRestartButton() {
    rs::DevLog().info("restartsss");
    // Update has been holding the time scale at 0, so it is put back to 1 before the run scene
    // loads.
    rs::Time::SetTimeScale(1);
    rs::SceneManager::LoadScene(kRunScene);
}

void UIPauseMenu::OnMenuButton() {
    thisObj->SetActive(false);
    MyEventManager::OnWinLose(false);
}

}  // namespace Corvex_UI
