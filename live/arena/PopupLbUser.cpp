/*
 * Registers the player info popup with the component registry.
 */
#include "live/arena/PopupLbUser.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(PopupLbUser);
