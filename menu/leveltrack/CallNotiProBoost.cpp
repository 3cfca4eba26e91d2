/*
 * Triggers the panel's first build on Start, if one is linked.
 */
#include "menu/leveltrack/CallNotiProBoost.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CallNotiProBoost);

void CallNotiProBoost::Start() {
    if (Panel) {
        Panel->FirstInit();
    }
}
