/*
 * Registers WinNoelEvent with the runtime; its field sits in the header.
 */
#include "run/results/WinNoelEvent.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(WinNoelEvent);
