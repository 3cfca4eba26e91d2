#pragma once

#include <cmath>

#include "SkillArena.h"
#include "platform/physics/Collider.h"

namespace skills_test {

// The skill arena with targets whose hit points are low enough for a hit's exact size to show,
// and the check that a hit dealt the current damage times a factor, or its critical multiple.
class SkillHitArena : public SkillArena {
protected:
    static constexpr float kTargetHitPoints = 1e4f;

    Corvex::UnitAI* PlaceTarget(const glm::vec3& at) {
        Corvex::UnitAI* enemy = PlaceEnemy(at);
        enemy->hitPoint = enemy->hitPointFull = kTargetHitPoints;
        lastHitPoints.back() = kTargetHitPoints;
        return enemy;
    }
    static rs::Collider* ColliderOf(Corvex::UnitAI* enemy) {
        return enemy->GetComponentInChildren<rs::Collider>();
    }
    bool PlainOrCritical(float damage, float factor) const {
        const float plain = run->GetDamage() * factor;
        const float critical = plain * (1 + run->Item_CRITBUFF + run->BaseCritDamage);
        constexpr float kTolerance = 1e-3f;
        return std::fabs(damage - plain) < kTolerance || std::fabs(damage - critical) < kTolerance;
    }
};

}  // namespace skills_test
