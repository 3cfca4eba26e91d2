#pragma once

#include <vector>

#include "core/framework/DAType.h"

namespace Corvex {

// A kind of armour: one damage factor per damage type, in damage-type order.
class ArmorType : public DAType {
    RS_RECORD_BASE(ArmorType, DAType)
public:
    std::vector<float> modifiers;
    RS_FIELDS(RS_F(modifiers))
};

}  // namespace Corvex
