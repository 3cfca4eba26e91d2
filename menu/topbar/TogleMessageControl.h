#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The menu's floating toast: each message is a QueenMessage bubble made from the template.
// The first live controller stays; a later copy removes its own object.
class TogleMessageControl : public rs::Component {
    RS_COMPONENT(TogleMessageControl, rs::Component)
public:
    static inline rs::Ref<TogleMessageControl> _instance;

    rs::Ref<rs::GameObject> prefabMessage;
    RS_FIELDS(RS_F(prefabMessage))

    void ShowTogleMessage(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
};
