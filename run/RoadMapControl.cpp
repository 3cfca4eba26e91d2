/*
 * Registers RoadMapControl, which holds only fields and no behaviour.
 */
#include "run/RoadMapControl.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(RoadMapControl);
