#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Switches its object's trail on and off with the object, so a reused object never drags an old trail.
class TrailFix : public rs::Component {
    RS_COMPONENT(TrailFix, rs::Component)
public:
    rs::Ref<rs::Transform> thisT;
    RS_FIELDS(RS_F(thisT))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTrailEnabled(bool enabled) const;
};
