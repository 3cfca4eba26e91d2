#include "core/framework/AttackStats.h"

#if __has_include("core/framework/db/Effect_DB.h")
#include "core/framework/db/Effect_DB.h"
#define RS_HAVE_EFFECT_DB 1
#endif

namespace Corvex {

void AttackStats::Init() {
#ifdef RS_HAVE_EFFECT_DB
    effectIdx = Effect_DB::GetEffectIndex(effectID);
#else
    effectIdx = -1;
#endif
}

}  // namespace Corvex
