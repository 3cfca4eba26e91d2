/*
 * Writes a time scale of 0 on each Update, without checking it first.
 */
#include "run/results/ObjectTimeScale.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(ObjectTimeScale);

void ObjectTimeScale::Update() {
    rs::Time::SetTimeScale(0);
}
