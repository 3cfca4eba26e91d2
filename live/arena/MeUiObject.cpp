/*
 * Registers the MeUiObject component with the runtime, without further behaviour.
 */
#include "live/arena/MeUiObject.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(MeUiObject);
