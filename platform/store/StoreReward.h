#pragma once

#include <string>

#include "platform/runtime/Fields.h"

namespace rs {

// One reward of a store product: an amount of a currency, with the picture shown beside it.
struct StoreReward {
    RS_RECORD(StoreReward)
    std::string CurrencyID;
    std::string Icon;
    int Amount = 0;
    RS_FIELDS(RS_F(CurrencyID), RS_F(Icon), RS_F(Amount))
};

}  // namespace rs
