/*
 * Raises the object from its current local height at each notification, so successive lifts add
 * up.
 */
#include "menu/shell/HandleTank.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

RS_REGISTER_COMPONENT(HandleTank);

void HandleTank::ListenerMethod(float /*x*/, float y) {
    const glm::vec3 at = transform()->localPosition();
    // With y = 0.5 the lift is 0.65; y = 1 changes nothing and a larger y lowers the object.
    transform()->SetLocalPosition({at.x, at.y + (1 - y) * kLift, at.z});
}
