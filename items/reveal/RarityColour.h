#pragma once

#include <string>

#include <glm/vec4.hpp>

// The colours and names of the rarities a chest gives (normal, good, epic).
class RarityColour {
public:
    // White, cyan and magenta; white for any other rarity.
    static glm::vec4 Of(int rarity);
    // "NOMAL", "GOOD", "EPIC"; the normal name for any other rarity.
    static std::string ValueName(int rarity);
    // The localised rarity term ("Txt_NOMAL" .. "Txt_DIVINE").
    static std::string Term(int rarity);
};
