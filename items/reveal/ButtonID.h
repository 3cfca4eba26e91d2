#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class PopupOpenChest;

// The chest reveal's collect or continue button: acts once per showing for the chest it was shown
// for.
class ButtonID : public rs::Component {
    RS_COMPONENT(ButtonID, rs::Component)
public:
    int BtnID = 0;
    rs::Ref<PopupOpenChest> _popupOpen;
    bool IsClick = false;
    bool IsCollect = false;  // which of the two taps the button answers
    RS_FIELDS(RS_F(BtnID), RS_F(_popupOpen), RS_F(IsClick), RS_F(IsCollect))

    void ContinueClick();
    void CollectClick();

protected:
    void Awake() override;
};
