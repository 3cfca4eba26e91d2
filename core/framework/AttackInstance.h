#pragma once

#include "core/framework/AttackStats.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class Unit;
class UnitPlayer;

// One attack on its way to a target: who made it, how far from an area's centre, and its stats.
class AttackInstance {
public:
    AttackInstance() = default;
    AttackInstance(Unit* source, const AttackStats& stats);

    AttackInstance Clone() const { return *this; }
    // The player tank when the player attacked; none otherwise or when the source is gone.
    UnitPlayer* GetSrcPlayer() const;
    // Whether a unit of the player's side made the attack; an unsourced attack belongs to no side.
    bool IsFromPlayerSide() const;

    rs::Ref<Unit> srcUnit;
    bool isAOE = false;
    float aoeDistance = 0;
    AttackStats aStats;
};

}  // namespace Corvex
