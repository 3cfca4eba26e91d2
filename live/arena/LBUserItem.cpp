/*
 * Registers the LBUserItem component with the runtime and adds no behaviour.
 */
#include "live/arena/LBUserItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(LBUserItem);
