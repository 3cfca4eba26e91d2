/*
 * Holds the id strings that the grants, the popups and the store calls share. They must match the
 * store's own ids character for character, spelling included. Compare them with a std::string,
 * since == between two of these constants would compare pointers.
 */
#pragma once

// The store ids of the home tab's offers, and the catalogue category they are listed in.
struct OfferIds {
    static constexpr const char* CategoryBanner = "Category Banner";
    static constexpr const char* SliverMonthCard = "sliver_month_card";
    static constexpr const char* GoldMonthCard = "gold_month_card";
    static constexpr const char* ProBoostOne = "pro_boost_one";
    static constexpr const char* ProBoostTwo = "pro_boost_two";
    static constexpr const char* SpecialPack1 = "special_pack1";
    static constexpr const char* SpecialPack2 = "special_pack2";
    static constexpr const char* LimmitedPack = "limmited_pack";
    static constexpr const char* FirstPurchase = "first_purchase";
    static constexpr const char* ValueSaver = "value_saver";
    // Kept by hand: a new id needs an entry here, and a branch in OfferGrants::Apply to grant
    // anything.
    static constexpr const char* All[] = {SliverMonthCard, GoldMonthCard, ProBoostOne,
                                          ProBoostTwo,     SpecialPack1,  SpecialPack2,
                                          LimmitedPack,    FirstPurchase, ValueSaver};
};
