#pragma once

#include <string>

#include "core/framework/db/Item.h"

namespace Corvex {

// Base record of damage and armour types.
class DAType : public Item {
    RS_RECORD_BASE(DAType, Item)
public:
    std::string desp;
    RS_FIELDS(RS_F(desp))
};

}  // namespace Corvex
