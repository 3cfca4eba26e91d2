/*
 * Passes its own start on to the linked ZezaGiftControl, skipping an unset link.
 */
#include "live/gift/CheckZezaNoti.h"

#include "live/gift/ZezaGiftControl.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CheckZezaNoti);

void CheckZezaNoti::Start() {
    if (parrent) {
        parrent->FirstInit();
    }
}
