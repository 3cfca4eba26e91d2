#pragma once

#include "platform/runtime/Component.h"

// Shows the game-over panel when the level kit's level ends; the framework itself shows it nowhere.
class LevelKitEnding : public rs::Component {
    RS_COMPONENT(LevelKitEnding, rs::Component)
public:
    int endings = 0;
    bool won = false;
    RS_FIELDS()

protected:
    void OnEnable() override;
    void OnDisable() override;
};
