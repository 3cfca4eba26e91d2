#pragma once

class DataCheckReport;

// The shop's card templates: each loads with its card and the parts the shop fills, every picture
// it names is in the atlas and every term it shows has an English text.
class ProductCardsCheck {
public:
    static constexpr const char* kTerms = "localisation/cards.csv";
    static void Check(DataCheckReport& report);
};
