/*
 * Looks up products by scanning the loaded catalogue in order, so the first match wins when ids
 * repeat. Lookups return pointers into Products, which stay valid only while that vector is
 * unchanged.
 */
#include "platform/store/StoreCatalogue.h"

#include "platform/data/Assets.h"

namespace rs {

const StoreCatalogue& StoreCatalogue::Load() {
    // Static, so the returned reference outlives the call when loading yields nothing.
    static const StoreCatalogue empty;
    const StoreCatalogue* catalogue = Assets::Load<StoreCatalogue>(kPath);
    return catalogue ? *catalogue : empty;
}

std::vector<const StoreProduct*> StoreCatalogue::InCategory(std::string_view category) const {
    std::vector<const StoreProduct*> products;
    for (const StoreProduct& product : Products) {
        if (product.CategoryID == category) {
            products.push_back(&product);
        }
    }
    return products;
}

const StoreProduct* StoreCatalogue::Find(std::string_view productId) const {
    for (const StoreProduct& product : Products) {
        if (product.ProductID == productId) {
            return &product;
        }
    }
    return nullptr;
}

// Empty when the product is in another category, is unknown or has no price.
std::string StoreCatalogue::PriceText(std::string_view category, std::string_view productId) const {
    for (const StoreProduct* product : InCategory(category)) {
        if (product->ProductID == productId) {
            return product->FirstPriceText();
        }
    }
    return {};
}

}  // namespace rs
