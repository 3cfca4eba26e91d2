/*
 * Registers the DelayDestroy component type with the runtime's component registry.
 */
#include "core/services/DelayDestroy.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(DelayDestroy);
