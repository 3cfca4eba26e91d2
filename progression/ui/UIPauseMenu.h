#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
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
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Corvex_UI
