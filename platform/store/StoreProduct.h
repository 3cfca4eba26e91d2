#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"
#include "platform/store/StorePrice.h"
#include "platform/store/StoreReward.h"

namespace rs {

// One product of the store catalogue; only the first price is ever shown.
struct StoreProduct {
    RS_RECORD(StoreProduct)
    std::string ProductID;
    std::string CategoryID;
    int Type = 0;
    std::string Icon;
    std::string Title;
    std::vector<StoreReward> Rewards;
    std::vector<StorePrice> Prices;
    RS_FIELDS(RS_F(ProductID), RS_F(CategoryID), RS_F(Type), RS_F(Icon), RS_F(Title), RS_F(Rewards),
              RS_F(Prices))

    // The first price's text; empty when the product has no price.
    std::string FirstPriceText() const { return Prices.empty() ? std::string() : Prices.front().PriceText; }
};

}  // namespace rs
