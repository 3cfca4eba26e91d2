#pragma once

#include "core/framework/Unit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Spins a part of a unit about the world's up axis, holding still while the unit is stunned.
class UnitPartRotate : public rs::Component {
    RS_COMPONENT(UnitPartRotate, rs::Component)
public:
    rs::Ref<rs::Transform> thisT;
    float rotateRate = 90;  // degrees per second
    rs::Ref<Corvex::Unit> unit;
    RS_FIELDS(RS_F(thisT), RS_F(rotateRate), RS_F(unit))

protected:
    void Awake() override;
    void Update() override;
};
