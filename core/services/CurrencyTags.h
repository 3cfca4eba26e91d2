#pragma once

#include <string>

// Currency ids are the value names of these enumerations.
enum class ETagMoney {
    coins = 0,
    gems = 1,
    energy = 2,
    resrandom = 3,
    keynomal = 4,
    keyvip = 5,
    queenkey = 6,
    lockslot = 7
};

// Numbered as EItemType: an item type's upgrade resource has the same value.
enum class EtagResource {
    resgun = 0,
    rescore = 1,
    resgear = 2,
    resshield = 3,
    resenergy = 4,
    resaccelerator = 5
};

// The two currencies of the rescue event.
enum class ETagQueen { queenkey = 0, lockslot = 1 };

// The currency id of a value: its name as text ("" for a value outside the enumeration).
std::string CurrencyId(ETagMoney tag);
std::string CurrencyId(EtagResource tag);
std::string CurrencyId(ETagQueen tag);
