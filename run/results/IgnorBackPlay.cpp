/*
 * Puts the time scale back to 0 on any frame that finds it changed.
 */
#include "run/results/IgnorBackPlay.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(IgnorBackPlay);

void IgnorBackPlay::Update() {
    if (rs::Time::timeScale() != 0) {
        rs::Time::SetTimeScale(0);
    }
}
