/*
 * Registers the seasonal gift marker with the runtime's component registry.
 */
#include "run/modes/NoelGiftInfo.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(NoelGiftInfo);
