#pragma once

#include "platform/runtime/Fields.h"

namespace Corvex {

// An attack as authored on units, weapons and abilities.
class AttackStats {
    RS_RECORD(AttackStats)
public:
    int damageType = 0;
    float damageMin = 0;
    float damageMax = 0;
    float aoeRadius = 0;
    bool diminishingAOE = true;
    float critChance = 0;
    float critMultiplier = 2;
    float impactForce = 0;
    float explosionRadius = 0;
    float explosionForce = 0;
    int effectID = -1;
    int effectIdx = -1;
    RS_FIELDS(RS_F(damageType), RS_F(damageMin), RS_F(damageMax), RS_F(aoeRadius), RS_F(diminishingAOE),
              RS_F(critChance), RS_F(critMultiplier), RS_F(impactForce), RS_F(explosionRadius),
              RS_F(explosionForce), RS_F(effectID), RS_F(effectIdx))

    // Resolves effectIdx from effectID in the effect database (-1 when absent).
    void Init();
    // A copy of every field, damageType included, so the armour table still applies to it.
    AttackStats Clone() const { return *this; }
};

}  // namespace Corvex
