#pragma once

#include <string>

#include "platform/runtime/Fields.h"

namespace rs {

// A paid purchase the store hands to the game: kept until the game acknowledges it.
struct StoreDelivery {
    RS_RECORD(StoreDelivery)
    std::string ProductID;
    std::string TransactionID;
    RS_FIELDS(RS_F(ProductID), RS_F(TransactionID))
};

}  // namespace rs
