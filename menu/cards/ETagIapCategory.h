#pragma once

#include <string>

// The store catalogue's category ids, by which the shop and the offer popups list products.
struct ETagIapCategory {
    std::string CategoryGem = "Category Gem";
    std::string CategoryCoin = "Category Coin";
    std::string categorychapter = "category chapter";
    std::string CategoryBanner = "Category Banner";
    std::string CategoryEvent = "Category Event";
    std::string CategoryChest = "Category Chest";
};
