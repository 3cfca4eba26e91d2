#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Keeps its object where the player tank is.
class FollowPlayer : public rs::Component {
    RS_COMPONENT(FollowPlayer, rs::Component)
public:
    rs::Ref<rs::Transform> thisT;
    RS_FIELDS(RS_F(thisT))

protected:
    void Awake() override;
    void Update() override;
};
