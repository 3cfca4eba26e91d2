#pragma once

#include "menu/calendar/DailyRewardControl.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Builds the login calendar on the menu's first frame, so its notice dot is right while the
// calendar popup is still closed.
class CallNotiDaily : public rs::Component {
    RS_COMPONENT(CallNotiDaily, rs::Component)
public:
    rs::Ref<DailyRewardControl> _Reward;
    RS_FIELDS(RS_F(_Reward))

protected:
    void Start() override;
};
