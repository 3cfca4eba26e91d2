/*
 * Copies the player's position to this object on every update, leaving rotation alone; while there
 * is no player the object stays put.
 */
#include "run/tank/FollowPlayer.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

RS_REGISTER_COMPONENT(FollowPlayer);

void FollowPlayer::Awake() {
    thisT = transform();
}

void FollowPlayer::Update() {
    if (const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer()) {
        transform()->SetPosition(player->transform()->position());
    }
}
