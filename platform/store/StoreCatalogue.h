#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Fields.h"
#include "platform/store/StoreProduct.h"

namespace rs {

// The store catalogue, read from the shipped file: the products in catalogue order.
struct StoreCatalogue {
    RS_RECORD(StoreCatalogue)
    static constexpr const char* kPath = "Store/Catalogue";

    std::vector<StoreProduct> Products;
    RS_FIELDS(RS_F(Products))

    // The shipped catalogue (loaded once); an empty one when the file cannot be read.
    static const StoreCatalogue& Load();

    // The products of the category, in catalogue order.
    std::vector<const StoreProduct*> InCategory(std::string_view category) const;
    const StoreProduct* Find(std::string_view productId) const;
    // The first price text of the product with that id among the category's products.
    std::string PriceText(std::string_view category, std::string_view productId) const;
};

}  // namespace rs
