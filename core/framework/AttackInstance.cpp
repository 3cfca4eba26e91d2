/*
 * Answers who stands behind an attack by asking the source unit at the moment of the call.
 */
#include "core/framework/AttackInstance.h"

#include "core/framework/Unit.h"

namespace Corvex {

// The stats are copied, so later changes to the attacker's own stats do not alter this attack.
AttackInstance::AttackInstance(Unit* source, const AttackStats& stats) : srcUnit(source), aStats(stats) {}

UnitPlayer* AttackInstance::GetSrcPlayer() const {
    Unit* source = srcUnit.get();
    return source ? source->GetUnitPlayer() : nullptr;
}

bool AttackInstance::IsFromPlayerSide() const {
    const Unit* source = srcUnit.get();
    return source && source->IsOnPlayerLayer();
}

}  // namespace Corvex
