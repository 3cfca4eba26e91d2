/*
 * Registers a component without data or behaviour of its own.
 */
#include "skills/offer/CombileFxRoot.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CombileFxRoot);
