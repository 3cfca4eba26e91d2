/*
 * Turns a rarity number into a colour, a fixed name and a localised name, falling back to a
 * default for unknown numbers.
 */
#include "items/reveal/RarityColour.h"

#include <array>

#include "platform/data/Localization.h"

glm::vec4 RarityColour::Of(int rarity) {
    switch (rarity) {
        case 1:
            return {0.0f, 1.0f, 1.0f, 1.0f};
        case 2:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

std::string RarityColour::ValueName(int rarity) {
    static constexpr std::array<const char*, 3> kNames = {"NOMAL", "GOOD", "EPIC"};
    return rarity >= 0 && rarity < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(rarity)] : kNames[0];
}

std::string RarityColour::Term(int rarity) {
    // Six rarities are known here but only three in ValueName: 4 gives "Txt_MYTHIC" here and
    // "NOMAL" there, while -1 or 6 falls back to "Txt_NOMAL".
    static constexpr std::array<const char*, 6> kTerms = {"Txt_NOMAL",     "Txt_GOOD",   "Txt_EPIC",
                                                          "Txt_LEGENDARY", "Txt_MYTHIC", "Txt_DIVINE"};
    const size_t index = rarity >= 0 && rarity < static_cast<int>(kTerms.size()) ? static_cast<size_t>(rarity) : 0;
    return rs::Localization::Get(kTerms[index]);
}
