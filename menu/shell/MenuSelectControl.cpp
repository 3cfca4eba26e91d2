/*
 * Makes the MenuSelectControl component known to the runtime's component registry.
 */
#include "menu/shell/MenuSelectControl.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(MenuSelectControl);
