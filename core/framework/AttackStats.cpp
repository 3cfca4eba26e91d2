/*
 * Looks up the position of an attack's effect from its ID, replacing any index stored before;
 * copies made afterwards carry the result.
 */
#include "core/framework/AttackStats.h"

#include "core/framework/db/Effect_DB.h"

namespace Corvex {

void AttackStats::Init() {
    effectIdx = Effect_DB::GetEffectIndex(effectID);
}

}  // namespace Corvex
