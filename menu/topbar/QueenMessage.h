#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// A short message bubble that removes its object 2 s of game time after its first frame.
class QueenMessage : public rs::Component {
    RS_COMPONENT(QueenMessage, rs::Component)
public:
    static constexpr float kLifetime = 2;

    rs::Ref<rs::Text> IMessage;
    RS_FIELDS(RS_F(IMessage))

protected:
    void Start() override;
};
