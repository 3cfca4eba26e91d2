#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace rs {

// Turns its object toward its source's world rotation after every frame's steps, by the
// source's and the constraint's weights (1 and 1: the very same rotation).
class RotationConstraint : public Component {
    RS_COMPONENT(RotationConstraint, Component)
public:
    Ref<Transform> source;
    float sourceWeight = 1;
    float weight = 1;
    bool constraintActive = true;
    RS_FIELDS(RS_F(source), RS_F(sourceWeight), RS_F(weight), RS_F(constraintActive))

protected:
    void LateUpdate() override;
};

}  // namespace rs
