#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Corvex_UI {

// The end-of-level panel: whether the level was won, and the ways on: the next scene, the same
// scene again, or the menu.
class UIGameOver : public rs::Component {
    RS_COMPONENT(UIGameOver, rs::Component)
public:
    static constexpr const char* kMenuScene = "Main Menu";

    static inline rs::Ref<UIGameOver> instance;

    rs::Ref<rs::Text> lbTitle;
    rs::Ref<rs::GameObject> butContinueObj;
    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    // The panel's buttons as the scene binds them to the handlers below.
    rs::Ref<rs::Button> continueButton;
    rs::Ref<rs::Button> restartButton;
    rs::Ref<rs::Button> menuButton;
    RS_FIELDS(RS_F(lbTitle), RS_F(butContinueObj), RS_F(continueButton), RS_F(restartButton),
              RS_F(menuButton))

    static void Show(bool won);
    static void Hide();
    void _Show(bool won);
    void _Hide();

    void OnContinueButton();
    void OnRestartButton();
    void OnMenuButton();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Corvex_UI
