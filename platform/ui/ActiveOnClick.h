#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace rs {

// Shows or hides an object when the button beside it is clicked: the scene's way to open and
// close a popup without code of its own.
class ActiveOnClick : public Component {
    RS_COMPONENT(ActiveOnClick, Component)
public:
    Ref<GameObject> target;
    bool active = true;
    RS_FIELDS(RS_F(target), RS_F(active))

    void Apply();

protected:
    void Awake() override;
};

}  // namespace rs
