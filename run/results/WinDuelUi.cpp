/*
 * Registers WinDuelUi with the runtime; its fields sit in the header.
 */
#include "run/results/WinDuelUi.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(WinDuelUi);
