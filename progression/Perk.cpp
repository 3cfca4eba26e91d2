/*
 * Decides whether a perk can be bought and carries out the payment. IsAvailable gives the full
 * answer for display, including level, perk points and prerequisites. Purchase tests only repeats,
 * energy and currency, so a store can also grant a perk whose other requirements are unmet.
 * Refusals travel as text, with an empty string meaning yes. The perk's effects are applied by the
 * store after Purchase succeeds.
 */
#include "progression/Perk.h"

#include <algorithm>

#include "core/framework/UnitPlayer.h"
#include "progression/PlayerPerk.h"

namespace Corvex {

// A limit of 0 means no limit: a repeatable perk with limit 3 is refused on the fourth try, one
// with limit 0 never is. For a perk that isn't repeatable the limit is not looked at.
std::string Perk::RepeatRefusal(const char* notRepeatable) const {
    if (!repeatable) {
        return purchased > 0 ? notRepeatable : "";
    }
    return limit > 0 && purchased >= limit ? "Limit reached" : "";
}

// The store erases bought IDs from prereq, so whatever remains is still unmet and no purchase
// count needs checking here. An ID found in no perk adds no name to the text.
std::string Perk::PrereqRefusal() const {
    if (prereq.empty()) {
        return "";
    }
    std::string names;
    for (const int id : prereq) {
        const Perk* needed = nullptr;
        for (const Perk* candidate : player->GetPerkList()) {
            if (candidate->ID == id) {
                needed = candidate;
                break;
            }
        }
        if (needed) {
            names += (names.empty() ? "" : ", ") + needed->name;
        }
    }
    return "Require: " + names;
}

std::string Perk::IsAvailable() const {
    if (!player) {
        return "Error: perk has no designated player unit";
    }
    // The order of the tests decides which single reason the player sees when several apply.
    if (std::string repeat = RepeatRefusal("Purchased"); !repeat.empty()) {
        return repeat;
    }
    if (player->GetLevel() < minLevel) {
        return "Require level - " + std::to_string(minLevel);
    }
    if (player->energy < energyCost) {
        return "Insufficient energy";
    }
    if (player->GetPerkCurrency() < cost) {
        return "Insufficient currency. Require " + std::to_string(cost);
    }
    if (player->GetPerkPoint() < minPerkPoint) {
        return "Insufficient perk point. Require " + std::to_string(minPerkPoint);
    }
    return PrereqRefusal();
}

std::string Perk::PurchaseRefusal(const Corvex_Progression::PlayerPerk* store, bool usePerkCurrency) const {
    if (std::string repeat = RepeatRefusal("Error trying to re-purchase non-repeatable perk");
        !repeat.empty()) {
        return repeat;
    }
    if (energyCost > 0 && player && player->energy < energyCost) {
        return "Insufficient energy";
    }
    // Without usePerkCurrency the cost is ignored, which is how the store grants perks free of
    // charge. The energy cost above still applies.
    if (usePerkCurrency && store && store->GetPerkCurrency() < cost) {
        return "Insufficient perk currency";
    }
    return "";
}

std::string Perk::Purchase(Corvex_Progression::PlayerPerk* store, bool usePerkCurrency) {
    // Nothing is taken until every refusal has been ruled out.
    if (std::string refusal = PurchaseRefusal(store, usePerkCurrency); !refusal.empty()) {
        return refusal;
    }
    if (energyCost > 0 && player) {
        player->energy -= energyCost;
    }
    if (usePerkCurrency && store) {
        store->SpendCurrency(cost);
    }
    purchased += 1;
    return "";
}

}  // namespace Corvex
