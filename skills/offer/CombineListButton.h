#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "skills/offer/CheckCloseIngame.h"

// The HUD's combination-list button: a tap opens the list panel.
class CombineListButton : public rs::Component {
    RS_COMPONENT(CombineListButton, rs::Component)
public:
    rs::Ref<CheckCloseIngame> panel;
    RS_FIELDS(RS_F(panel))

    void OnClick();

protected:
    void Awake() override;
};
