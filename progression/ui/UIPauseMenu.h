#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Corvex_UI {

// The pause panel: holds the game stopped while it is shown; resumes, restarts or gives up the run.
class UIPauseMenu : public rs::Component {
    RS_COMPONENT(UIPauseMenu, rs::Component)
public:
    static constexpr const char* kRunScene = "Main Game";

    static inline rs::Ref<UIPauseMenu> instance;

    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    // The panel's buttons as the scene binds them to the handlers below.
    rs::Ref<rs::Button> resumeButton;
    rs::Ref<rs::Button> restartButton;
    rs::Ref<rs::Button> menuButton;
    RS_FIELDS(RS_F(resumeButton), RS_F(restartButton), RS_F(menuButton))

    static void Show();
    static void Hide();
    void _Show();
    void _Hide();

    void OnResumeButton();
    void OnRestartButton();
    void OnOptionButton() {}
    void OnMenuButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void GoBack();
};

}  // namespace Corvex_UI
