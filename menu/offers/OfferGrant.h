#pragma once

#include <string>

// What one delivered offer granted, told to the popup that shows it.
struct OfferGrant {
    std::string ProductID;
    int Gems = 0;
    int Coins = 0;
    int ItemUniqueID = -1;  // -1: no item
    int ItemRarity = 0;
    int ItemLevel = 1;
    int ChosenIndex = -1;  // the special pack's drawn entry
    bool hasItem() const { return ItemUniqueID >= 0; }
};
