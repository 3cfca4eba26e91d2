#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The drop-pin room's volume: the tank driving in opens the board.
class EnableMinigame : public rs::Component {
    RS_COMPONENT(EnableMinigame, rs::Component)
public:
    rs::Ref<rs::GameObject> minigameObj;  // the board
    RS_FIELDS(RS_F(minigameObj))

    void TankEntered();
    void OnTriggerEnter(rs::Collider& other) override;
};
