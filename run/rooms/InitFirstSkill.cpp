/*
 * Calls InitFirstSkill of the FirstRewardControl on the same object, and does nothing when there
 * is none.
 */
#include "run/rooms/InitFirstSkill.h"

#include "platform/runtime/ComponentRegistry.h"
#include "run/rooms/FirstRewardControl.h"

RS_REGISTER_COMPONENT(InitFirstSkill);

void InitFirstSkill::Start() {
    if (FirstRewardControl* room = GetComponent<FirstRewardControl>()) {
        room->InitFirstSkill();
    }
}
