#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"

// The exit confirmation: a figure runs out of the door every 2 s while it is shown; Exit quits,
// Cancel or the back key closes it.
class ExitPopupControl : public rs::Component {
    RS_COMPONENT(ExitPopupControl, rs::Component)
public:
    static constexpr float kRunDelay = 1;
    static constexpr float kRunSeconds = 0.6f;
    static constexpr float kRunDistance = -20;
    static constexpr float kGateScale = 1.8f;
    static constexpr float kGateSeconds = 0.25f;
    static constexpr float kRepeatSeconds = 2;

    rs::Ref<rs::GameObject> EscapeMan;
    rs::Ref<rs::GameObject> gateobj;
    rs::Ref<rs::Button> ExitBtn;
    rs::Ref<rs::Button> CancelButton;
    float firstPosX = 0;
    float firstPosY = 0;
    float firstPosZ = 0;
    RS_FIELDS(RS_F(EscapeMan), RS_F(gateobj), RS_F(ExitBtn), RS_F(CancelButton))

    void ExitClick();
    void CancelClick();
    void hideMan();
    rs::Routine RestartAnim();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceMan();
    void RunAway();
};
