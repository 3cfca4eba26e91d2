#pragma once

class DataCheckReport;

// The data check of the run's bonus offers: the item roll draws from a list of catalogue items
// that is not empty and names nothing past the catalogue.
class ItemRollCheck {
public:
    static constexpr const char* kOffers = "Scenes/MainGame/Offers";

    static void Check(DataCheckReport& report);
};
