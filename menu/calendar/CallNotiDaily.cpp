/*
 * Calls FirstInit once from Start, provided a calendar is assigned.
 */
#include "menu/calendar/CallNotiDaily.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CallNotiDaily);

void CallNotiDaily::Start() {
    if (_Reward) {
        _Reward->FirstInit();
    }
}
