#pragma once

#include <string>

#include "platform/runtime/Fields.h"

namespace rs {

// One price of a store product: a whole amount and the text shown for it.
struct StorePrice {
    RS_RECORD(StorePrice)
    int Amount = 0;
    std::string PriceText;
    RS_FIELDS(RS_F(Amount), RS_F(PriceText))
};

}  // namespace rs
