#pragma once

#include <string>
#include <vector>

#include "platform/render/BlurEffect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace Corvex_UI {

// The run's interface controller: pause and resume, the level and perk menu, the canvases' scale
// mode, the real-time fades and waits every panel uses, the switches of the optional panels, the
// framework messages, and keyboard and mouse driving when it is enabled.
class UIMainControl : public rs::Component {
    RS_COMPONENT(UIMainControl, rs::Component)
public:
    static constexpr float kFadeDuration = 0.25f;
    static constexpr float kScrollCooldown = 0.15f;

    static inline rs::Ref<UIMainControl> instance;

    bool enableMouseNKeyInput = true;
    bool enableHPOverlay = true;
    bool enableTextOverlay = true;
    bool listAllAbility = true;
    bool enableItemSelectTab = true;
    bool showContinueButtonWhenLost = false;
    rs::Ref<rs::BlurEffect> uiBlurEffect;
    bool limitScale = true;
    std::vector<rs::Ref<rs::CanvasScaler>> scalerList;
    float scrollCD = 0;
    RS_FIELDS(RS_F(enableMouseNKeyInput), RS_F(enableHPOverlay), RS_F(enableTextOverlay),
              RS_F(listAllAbility), RS_F(enableItemSelectTab), RS_F(showContinueButtonWhenLost),
              RS_F(uiBlurEffect), RS_F(limitScale), RS_F(scalerList), RS_F(scrollCD))

    static bool EnableHPOverlay() { return instance && instance->enableHPOverlay; }
    static bool EnableTextOverlay() { return instance && instance->enableTextOverlay; }
    static bool ListAllAbility() { return instance && instance->listAllAbility; }
    static bool EnableItemSelectTab() { return instance && instance->enableItemSelectTab; }
    static bool ShowContinueButtonWhenLost() { return instance && instance->showContinueButtonWhenLost; }

    static void PauseGame();
    static void ResumeGame();
    static void TogglePause();
    static void ToggleLevelPerkMenu();
    static void ShowLevelPerkMenu();
    static void CloseLevelPerkMenu();
    static void FadeIn(rs::CanvasGroup* group, float duration, rs::GameObject* object = nullptr);
    static void FadeOut(rs::CanvasGroup* group, float duration, rs::GameObject* object = nullptr);
    static rs::Routine WaitForRealSeconds(float seconds);
    static float GetScaleFactor();
    static void OnGameMessage(const std::string& text);

    void _TogglePause();
    void _PauseGame();
    void _ResumeGame();
    void _ToggleLevelPerkMenu();
    void _ShowLevelPerkMenu();
    void _CloseLevelPerkMenu();
    void _OnGameMessage(const std::string& text);
    void PrevWeapon();
    void NextWeapon();

    // The scale-mode step, run on the first frame when limitScale is on.
    void LimitScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    rs::Routine ResumeRoutine();
    rs::Routine CloseMenuRoutine();
    rs::Routine GameOverRoutine(bool won);
    static rs::Routine FadeRoutine(rs::Ref<rs::CanvasGroup> group, float rate, rs::Ref<rs::GameObject> object,
                                   bool fadingIn);
    void KeyboardStep();
    void BackKey();
    void DriveTank();
    // Fingers on the screen; the mouse standing in for one is no finger.
    static int RealTouchCount();

    int limitedForWidth_ = -1;  // the screen width the scale rule was last applied for
};

}  // namespace Corvex_UI
