#include "core/framework/UnitPlayer.h"

#include "core/framework/GameControl.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UnitPlayer);

void UnitPlayer::Awake() {
    isPlayer = true;
    Unit::Awake();
    hitPointBase = hitPointFull;
    energyBase = energyFull;
    InitSpawnImmunity();
}

void UnitPlayer::Update() {
    if (GameControl::IsGamePlaying()) {
        Unit::Update();
    }
}

}  // namespace Corvex
