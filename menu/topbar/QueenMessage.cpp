/*
 * Schedules the removal of its own object, so whoever creates it need not.
 */
#include "menu/topbar/QueenMessage.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(QueenMessage);

void QueenMessage::Start() {
    rs::Destroy(gameObject(), kLifetime);
}
