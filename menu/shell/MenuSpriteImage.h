#pragma once

#include <string>

#include "platform/runtime/Component.h"

// Shows an atlas sprite by name on the image beside it: the menu's fixed pictures (tab icons,
// the loading picture, the top bar's icons); beside a particle burst, the picture it throws.
class MenuSpriteImage : public rs::Component {
    RS_COMPONENT(MenuSpriteImage, rs::Component)
public:
    std::string SpriteName;
    RS_FIELDS(RS_F(SpriteName))

protected:
    void Awake() override;
};
