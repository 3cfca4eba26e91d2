#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The emoji car's hit volume: an enemy is hit once each time it enters the car.
class EmojiObject : public rs::Component {
    RS_COMPONENT(EmojiObject, rs::Component)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the car's handler
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;
};
