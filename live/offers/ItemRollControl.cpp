/*
 * Registers the panel component, which holds references and no behaviour.
 */
#include "live/offers/ItemRollControl.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ItemRollControl);
