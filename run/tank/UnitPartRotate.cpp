/*
 * Finds the owning unit once in Awake, then turns the part a little each frame unless that unit is
 * stunned.
 */
#include "run/tank/UnitPartRotate.h"

#include "core/framework/ArxUtility.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

RS_REGISTER_COMPONENT(UnitPartRotate);

void UnitPartRotate::Awake() {
    thisT = transform();
    unit = Corvex::ArxUtility::GetUnitOfParentTransform(transform());
}

void UnitPartRotate::Update() {
    const Corvex::Unit* owner = unit.get();
    // A part without a unit keeps turning.
    if (owner != nullptr && owner->IsStunned()) {
        return;
    }
    transform()->Rotate({0, rotateRate * rs::Time::deltaTime(), 0}, true);
}
