/*
 * Registers the row component, plain data that CheckCloseIngame fills.
 */
#include "skills/offer/ListCombineItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ListCombineItem);
