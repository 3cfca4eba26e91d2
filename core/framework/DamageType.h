#pragma once

#include "core/framework/DAType.h"

namespace Corvex {

// A kind of damage; its index is the column of every armour type's modifiers.
class DamageType : public DAType {
    RS_RECORD_BASE(DamageType, DAType)
public:
    RS_FIELDS()
};

}  // namespace Corvex
