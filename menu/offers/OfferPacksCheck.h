#pragma once

class DataCheckReport;

// The data check of the offers' contents: every pack item is in the item catalogue, the limited
// pack shows no more ability lines than its item has, and the month card popup shows the amounts
// the game grants.
class OfferPacksCheck {
public:
    static void Check(DataCheckReport& report);
};
