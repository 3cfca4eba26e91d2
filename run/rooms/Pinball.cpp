/*
 * Registers the Pinball component, whose only state is declared in its header.
 */
#include "run/rooms/Pinball.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(Pinball);
