#include "progression/ui/UIPauseMenu.h"

#include "core/framework/GameControl.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/ui/ArxTouchInput.h"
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
}

// Going back resumes the way the back key did before the panel took it: beside the touch panel
// at once, otherwise through the interface control's fade.
void UIPauseMenu::GoBack() {
    if (ArxTouchInput::instance) {
        OnResumeButton();
    } else {
        UIMainControl::ResumeGame();
    }
}

void UIPauseMenu::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIPauseMenu::Update() {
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
    rs::Screen::SetCursorVisible(true);
    UIMainControl::FadeIn(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UIPauseMenu::_Hide() {
    rs::Screen::SetCursorVisible(false);
    UIMainControl::FadeOut(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UIPauseMenu::OnResumeButton() {
    Corvex::GameControl::ResumeGame();
    rs::Time::SetTimeScale(1);
    thisObj->SetActive(false);
}

void UIPauseMenu::OnRestartButton() {
    rs::DevLog().info("restartsss");
    rs::Time::SetTimeScale(1);
    rs::SceneManager::LoadScene(kRunScene);
}

void UIPauseMenu::OnMenuButton() {
    thisObj->SetActive(false);
    MyEventManager::OnWinLose(false);
}

}  // namespace Corvex_UI
