/*
 * Shows the result of a level and leads on to another scene. Awake registers the panel as the
 * shared instance, connects the buttons and hides the panel; the static Show and Hide then forward
 * to that instance and do nothing while there is none.
 */
#include "progression/ui/UIGameOver.h"

#include "core/framework/GameControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIGameOver);

void UIGameOver::Awake() {
    instance = this;
    thisObj = gameObject();
    canvasGroup = GetComponent<rs::CanvasGroup>();
    // The fades work on a canvas group, so one is added when the object has none.
    if (!canvasGroup) {
        canvasGroup = gameObject()->AddComponent<rs::CanvasGroup>();
    }
    canvasGroup->alpha = 0;
    if (continueButton) {
        continueButton->onClick.Add(this, &UIGameOver::OnContinueButton);
    }
    if (restartButton) {
        restartButton->onClick.Add(this, &UIGameOver::OnRestartButton);
    }
    if (menuButton) {
        menuButton->onClick.Add(this, &UIGameOver::OnMenuButton);
    }
    thisObj->SetActive(false);
    if (rs::RectTransform* rect = GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void UIGameOver::OnDestroy() {
    // Cleared only if it still points here, so a panel that registered later keeps its place.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIGameOver::Show(bool won) {
    if (instance) {
        instance->_Show(won);
    }
}

void UIGameOver::Hide() {
    if (instance) {
        instance->_Hide();
    }
}

void UIGameOver::_Show(bool won) {
    rs::Screen::SetCursorVisible(true);
    if (lbTitle) {
        lbTitle->text = won ? "Level Cleared!" : "Level Lost";
    }
    if (butContinueObj) {
        // After a win the button is always offered; after a loss the setting in UIMainControl
        // decides.
        butContinueObj->SetActive(won || UIMainControl::ShowContinueButtonWhenLost());
    }
    UIMainControl::FadeIn(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UIGameOver::_Hide() {
    UIMainControl::FadeOut(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UIGameOver::OnContinueButton() {
    Corvex::GameControl::LoadNextScene();
}

void UIGameOver::OnRestartButton() {
    Corvex::GameControl::RestartScene();
}

void UIGameOver::OnMenuButton() {
    rs::SceneManager::LoadScene(kMenuScene);
    // The time scale is not tied to the panel, so it is put back to normal speed for the menu.
    rs::Time::SetTimeScale(1);
}

}  // namespace Corvex_UI
