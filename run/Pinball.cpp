/*
 * Registers Pinball with the component registry and adds no behaviour here.
 */
#include "run/Pinball.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(Pinball);
