/*
 * Registers the component; its class holds only references and no logic.
 */
#include "items/inventory/PopupResetItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(PopupResetItem);
