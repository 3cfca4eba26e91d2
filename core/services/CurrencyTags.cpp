/*
 * Turns currency enumerators into text ids by using their numeric value as a table index, so each
 * table must keep the order of its enumeration.
 */
#include "core/services/CurrencyTags.h"

#include <array>

namespace {

template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, int value) {
    // The range test comes before the unsigned cast: -1 or, for the eight money names, 8 gives "".
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<size_t>(value)] : "";
}

constexpr std::array<const char*, 8> kMoneyNames{"coins",    "gems",   "energy",   "resrandom",
                                                 "keynomal", "keyvip", "queenkey", "lockslot"};
constexpr std::array<const char*, 6> kResourceNames{"resgun",    "rescore",   "resgear",
                                                    "resshield", "resenergy", "resaccelerator"};
// Same texts as money values 6 and 7, here at 0 and 1.
constexpr std::array<const char*, 2> kQueenNames{"queenkey", "lockslot"};

}  // namespace

std::string CurrencyId(ETagMoney tag) {
    return NameAt(kMoneyNames, static_cast<int>(tag));
}

std::string CurrencyId(EtagResource tag) {
    return NameAt(kResourceNames, static_cast<int>(tag));
}

std::string CurrencyId(ETagQueen tag) {
    return NameAt(kQueenNames, static_cast<int>(tag));
}
