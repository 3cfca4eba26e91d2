/*
 * Moves the sight once, on its first frame, from the unit it was placed under to that unit's
 * turret.
 */
#include "core/framework/LaserSight.h"

#include "core/framework/Unit.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(LaserSight);

void LaserSight::Start() {
    rs::Transform* parent = transform()->parent();
    if (!parent) {
        rs::Destroy(gameObject());
        return;
    }
    const Unit* unit = parent->gameObject()->GetComponent<Unit>();
    // Under a parent without a Unit or a turret, the sight stays where it is.
    if (!unit || !unit->turretObj) {
        return;
    }
    transform()->SetParent(unit->turretObj.get(), true);
    // The identity rotation aligns it with the turret.
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace Corvex
