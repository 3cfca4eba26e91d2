#pragma once

#include <cmath>

#include "run/request/InGameControler.h"

namespace skills_test {

// Whether a hit dealt the run's current damage × (damageBuffMul + factor), plain or critical; the
// margin covers the target's regeneration over the frame the hit is seen in.
inline bool IsSkillHit(const InGameControler& run, float damage, float damageBuffMul, float factor) {
    const float plain = run.GetDamage() * (damageBuffMul + factor);
    const float critical = plain * (1 + run.Item_CRITBUFF + run.BaseCritDamage);
    return std::fabs(damage - plain) <= plain * 0.03f || std::fabs(damage - critical) <= critical * 0.03f;
}

}  // namespace skills_test
