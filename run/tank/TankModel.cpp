/*
 * Publishes the first model to wake as the shared instance, and yields no barrel when the pivot is
 * unset or childless.
 */
#include "run/tank/TankModel.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

RS_REGISTER_COMPONENT(TankModel);

void TankModel::Awake() {
    if (!_instance) {
        _instance = this;
    }
}

rs::Transform* TankModel::Barrel() const {
    return TankPivoit && TankPivoit->childCount() > 0 ? TankPivoit->GetChild(0) : nullptr;
}
