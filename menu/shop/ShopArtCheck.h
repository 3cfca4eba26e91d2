#pragma once

class DataCheckReport;

// The data check of the shop's pictures: every sprite the shop tab, its chest cards, the deal tiles,
// the deal detail and the chest reveal name by text is in the interface atlas.
class ShopArtCheck {
public:
    static constexpr const char* kShop = "Scenes/MainMenu/Shop";
    static void Check(DataCheckReport& report);
};
