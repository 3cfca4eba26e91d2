/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "skills/buffs/TestBuff.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(TestBuff);
