#pragma once

#include "menu/leveltrack/PopupProBoost.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Builds the level track's rows and badge when the menu comes up, before the popup is opened.
class CallNotiProBoost : public rs::Component {
    RS_COMPONENT(CallNotiProBoost, rs::Component)
public:
    rs::Ref<PopupProBoost> Panel;
    RS_FIELDS(RS_F(Panel))

protected:
    void Start() override;
};
