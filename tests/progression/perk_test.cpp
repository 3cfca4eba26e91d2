/*
 * Tests the rules for buying perks, what the bought perks change, and how purchases are saved and
 * replayed. Each test authors its perks and hands them to StartPerkRun, which puts them in the
 * shared database and builds a tank whose store copies them. The test then buys by id and reads
 * the totals from the store, the tank or the preferences. Availability and purchase calls answer
 * with text: empty means yes, anything else is the reason for the refusal. The second argument of
 * PurchasePerk says whether perk currency is charged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Weapon.h"
#include "platform/data/Preferences.h"
#include "progression/PerkUnlockingAtLevel.h"
#include "progression/Perk_DB.h"
#include "progression/PlayerPerk.h"

namespace progression_test {
namespace {

using Corvex::_PerkType;
using Corvex::Perk;
using Corvex_Progression::PlayerPerk;

// The result can be bought once and asks for nothing but its cost; pass 0 for a perk that needs no
// currency.
Perk MakePerk(int id, const std::string& name, int cost = 1) {
    Perk perk;
    perk.ID = id;
    perk.name = name;
    perk.cost = cost;
    return perk;
}

// A tank whose perk store copies the perks a test authors (the database is changed in place and
// reloaded by the fixture's tear-down).
class PerkTest : public ProgressionTest {
protected:
    // Builds the run in a fixed order: database first, then the tank with its components, then the
    // store's own lists, and activation last. Leaves store pointing at the new tank's component,
    // so a pointer from an earlier run must not be used afterwards.
    PlayerPerk* StartPerkRun(std::vector<Perk> perks, bool withProgression = false) {
        Corvex::Perk_DB::Load() = std::move(perks);
        battle = rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        // Kept inactive while it is put together, so the components wake only once the hit points,
        // lists and neighbouring components are in place.
        tankObject->SetActive(false);
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        tank->enableAllWeapons = false;
        tank->hitPointFull = 100;
        tank->hitPoint = 100;
        tank->immunityCounter = -1;
        if (withProgression) {
            progression = tankObject->AddComponent<Corvex_Progression::PlayerProgression>();
        }
        store = tankObject->AddComponent<PlayerPerk>();
        // The last chance to change the store before activation makes it copy the perks; lists
        // filled in later would miss that copy.
        if (authorStore) {
            authorStore(*store);
        }
        tankObject->SetActive(true);
        return store;
    }
    // Optional hook for filling the store's lists. It has to be set before StartPerkRun, and an
    // empty one is skipped.
    std::function<void(PlayerPerk&)> authorStore;
    PlayerPerk* store = nullptr;
};

// Most cases break two rules at once, and the text shows which one is checked first. The order is
// owner, already bought, level, energy, currency, perk points, prerequisites.
TEST_F(PerkTest, AvailabilityNamesTheFirstRefusalInOrder) {
    struct Case {
        const char* what;
        std::function<void(Perk&, Corvex::UnitPlayer&, PlayerPerk&)> arrange;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"no owner", [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) { p.player = nullptr; },
         "Error: perk has no designated player unit"},
        {"bought",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) {
             // The level of 9 is out of reach too, but a bought perk says so before its level is
             // looked at.
             p.purchased = 1;
             p.minLevel = 9;
         },
         "Purchased"},
        {"level before energy",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) {
             p.minLevel = 4;
             p.energyCost = 50;
         },
         "Require level - 4"},
        {"energy before currency",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) {
             p.energyCost = 50;
             p.cost = 9;
         },
         "Insufficient energy"},
        {"currency before points",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) {
             p.cost = 9;
             p.minPerkPoint = 2;
         },
         "Insufficient currency. Require 9"},
        {"points before prerequisites",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) {
             p.minPerkPoint = 2;
             p.prereq = {2};
         },
         "Insufficient perk point. Require 2"},
        {"prerequisite by name",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) {
             // Prerequisites are named from the store's list. Id 77 is not in it and is left out
             // of the text, so 2, 77, 3 reads as Armour, Tracks.
             p.prereq = {2, 77, 3};
         },
         "Require: Armour, Tracks"},
        {"unknown prerequisite stays unavailable",
         [](Perk& p, Corvex::UnitPlayer&, PlayerPerk&) { p.prereq = {77}; }, "Require: "},
        {"available", [](Perk&, Corvex::UnitPlayer&, PlayerPerk&) {}, ""},
    };
    StartPerkRun({MakePerk(1, "Probe"), MakePerk(2, "Armour"), MakePerk(3, "Tracks")});
    // These amounts make the cases work: energy 10 falls short of 50, and currency 5 covers the
    // default cost of 1 but not 9.
    tank->energy = 10;
    store->perkCurrency = 5;
    for (const Case& c : cases) {
        // Each case changes its own copy, so a minLevel or prerequisite set by one does not reach
        // the next.
        Perk probe = *store->GetPerk(1);
        c.arrange(probe, *tank, *store);
        EXPECT_EQ(probe.IsAvailable(), c.refusal) << c.what;
    }
    // The two calls word an unknown id differently: only the availability check adds the id, after
    // three spaces.
    EXPECT_EQ(store->IsPerkAvailable(42), "PerkID doesnt correspond to any perk in the list   42");
    EXPECT_EQ(store->PurchasePerk(42, true), "PerkID doesnt correspond to any perk in the list");
}

// The perks cost 0, so lack of currency cannot be the reason for a refusal. Three buys fill the
// limit of 3, and after that paid and free buys are both turned down and the count stays at 3.
TEST_F(PerkTest, RepeatRulesHoldForPaidAndFreeBuys) {
    Perk limited = MakePerk(1, "Hull", 0);
    limited.repeatable = true;
    limited.limit = 3;
    StartPerkRun({limited, MakePerk(2, "Once", 0)});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store->PurchasePerk(1, true), "") << i;
    }
    EXPECT_EQ(store->PurchasePerk(1, true), "Limit reached");
    EXPECT_EQ(store->PurchasePerk(1, false), "Limit reached");
    EXPECT_EQ(store->IsPerkAvailable(1), "Limit reached");
    EXPECT_EQ(store->GetPerk(1)->purchased, 3);

    // A free buy counts as a purchase, so the perk is then refused to both kinds of buy, with a
    // longer text than the availability check gives.
    EXPECT_EQ(store->PurchasePerk(2, false), "");
    EXPECT_EQ(store->IsPerkAvailable(2), "Purchased");
    EXPECT_EQ(store->PurchasePerk(2, true), "Error trying to re-purchase non-repeatable perk");
    EXPECT_EQ(store->PurchasePerk(2, false), "Error trying to re-purchase non-repeatable perk");
}

// Buying A removes its id from B's prerequisite list in the store, so B's list becomes empty and B
// turns available. The local b is only the authored copy and does not change.
TEST_F(PerkTest, PrerequisitesArePrunedOnceBought) {
    Perk b = MakePerk(2, "B", 0);
    b.prereq = {1};
    StartPerkRun({MakePerk(1, "A", 0), b});
    EXPECT_EQ(store->IsPerkAvailable(2), "Require: A");
    ASSERT_EQ(store->PurchasePerk(1, true), "");
    EXPECT_TRUE(store->GetPerk(2)->prereq.empty());
    EXPECT_EQ(store->IsPerkAvailable(2), "");
}

TEST_F(PerkTest, EnergyAndCurrencyAreTakenOnlyByASuccessfulBuy) {
    Perk charged = MakePerk(1, "Charged", 2);
    charged.energyCost = 10;
    charged.repeatable = true;
    StartPerkRun({charged});
    std::vector<int> raised;
    // The vector's address is the key for removal. The handler writes into that local vector, so
    // it must be removed before the test ends.
    Corvex::Arx::onPerkCurrencyE.Add(&raised, [&](int value) { raised.push_back(value); });
    tank->energy = 15;
    store->perkCurrency = 3;
    // Energy goes from 15 to 5 and currency from 3 to 1. The event is raised once and carries the
    // new balance, not the amount spent.
    EXPECT_EQ(store->PurchasePerk(1, true), "");
    EXPECT_FLOAT_EQ(tank->energy, 5);
    EXPECT_EQ(store->GetPerkCurrency(), 1);
    EXPECT_EQ(raised, std::vector<int>{1});
    Corvex::Arx::onPerkCurrencyE.Remove(&raised);

    tank->energy = 15;
    // Energy is sufficient again but the balance of 1 does not cover the cost of 2. The currency
    // has to be checked before the energy is taken, or the refused buy would still cost 10 energy.
    EXPECT_EQ(store->PurchasePerk(1, true), "Insufficient perk currency");
    EXPECT_FLOAT_EQ(tank->energy, 15) << "a buy refused for currency keeps the energy";
    EXPECT_EQ(store->GetPerkCurrency(), 1);
    EXPECT_EQ(store->GetPerk(1)->purchased, 1);
    tank->energy = 4;
    // A free buy skips the currency but not the energy: 4 is below the 10 needed.
    EXPECT_EQ(store->PurchasePerk(1, false), "Insufficient energy");
}

// The perk costs 50 with an empty balance, wants level 30 and 4 points, and names an unbought
// prerequisite, yet the free grant goes through. Its bonuses add to the base: 100 + 20 hit points,
// and a damage multiplier of 1 + 0.5.
TEST_F(PerkTest, FreeGrantsIgnoreLevelPointsAndPrerequisites) {
    Perk gated = MakePerk(1, "Gated", 50);
    gated.minLevel = 30;
    gated.minPerkPoint = 4;
    gated.prereq = {2};
    gated.hitPointCap = 20;
    gated.dmgMul = 0.5f;
    StartPerkRun({gated, MakePerk(2, "Other")});
    EXPECT_NE(store->IsPerkAvailable(1), "");
    EXPECT_EQ(store->PurchasePerk(1, false), "");
    EXPECT_EQ(store->GetPerkCurrency(), 0);
    EXPECT_FLOAT_EQ(store->GetBonusHitPoint(), 20);
    EXPECT_FLOAT_EQ(tank->GetFullHitPoint(), 120);
    EXPECT_FLOAT_EQ(tank->GetDamageMultiplier(), 1.5f);
}

TEST_F(PerkTest, StartListIsBoughtFreeTwoFramesAfterStart) {
    authorStore = [](PlayerPerk& s) {
        s.purchasedIDList = {2, 1};
        s.unavailableIDList = {3};
    };
    StartPerkRun({MakePerk(1, "A", 5), MakePerk(2, "B", 5), MakePerk(3, "Gone")});
    EXPECT_EQ(store->GetPerkListCount(), 2) << "an unavailable perk is not copied";
    // One frame after the start nothing is granted yet; two more frames and both are. Each costs 5
    // and the balance is 0 throughout, so they can only have come free.
    Frames(1);
    EXPECT_FALSE(store->IsPerkPurchased(1));
    Frames(2);
    EXPECT_TRUE(store->IsPerkPurchased(1));
    EXPECT_TRUE(store->IsPerkPurchased(2));
    EXPECT_EQ(store->GetPerkCurrency(), 0);
}

// Saved entries are numbered by position and hold the perk id with its purchase count: slot 0
// holds id 7 bought twice, slot 1 holds id 9 bought once. Load replays those counts on a fresh
// store and then has the saved balance.
TEST_F(PerkTest, SaveAndLoadReplayThePurchasesFree) {
    Perk seven = MakePerk(7, "Seven", 0);
    seven.repeatable = true;
    Perk nine = MakePerk(9, "Nine", 0);
    nine.perkCurrencyGain = 2;
    StartPerkRun({seven, nine});
    store->PurchasePerk(7, true);
    store->PurchasePerk(7, true);
    store->PurchasePerk(9, true);
    EXPECT_EQ(store->GetPerkCurrency(), 2) << "the grant is paid at the buy";
    // Set apart from the 2 that perk 9 granted, so the balance after loading tells the saved 3
    // from a grant paid out again.
    store->perkCurrency = 3;
    store->Save();
    const rs::Preferences& prefs = rs::Preferences::Default();
    EXPECT_EQ(prefs.GetInt("p0_perk", 0), 1);
    EXPECT_EQ(prefs.GetInt("p0_perk_0", -1), 7);
    EXPECT_EQ(prefs.GetInt("p0_perk_0_purchased", -1), 2);
    EXPECT_EQ(prefs.GetInt("p0_perk_1", -1), 9);
    EXPECT_EQ(prefs.GetInt("p0_perk_1_purchased", -1), 1);
    EXPECT_EQ(prefs.GetInt("p0_perk_count", -1), 2);
    EXPECT_EQ(prefs.GetInt("p0_perk_currency", -1), 3);

    // The old tank has to be gone before the second run builds another; the frame lets the
    // destruction take effect.
    rs::Destroy(tank->gameObject());
    Frames(1);
    StartPerkRun({seven, nine});
    store->Load();
    EXPECT_EQ(store->GetPerk(7)->purchased, 2);
    EXPECT_EQ(store->GetPerk(9)->purchased, 1);
    EXPECT_EQ(store->GetPerkCurrency(), 3) << "a replayed purchase grants no currency again";

    store->DeleteSave(0);
    EXPECT_FALSE(prefs.HasKey("p0_perk"));
    EXPECT_FALSE(prefs.HasKey("p0_perk_0"));
    EXPECT_FALSE(prefs.HasKey("p0_perk_1_purchased"));
    EXPECT_FALSE(prefs.HasKey("p0_perk_currency"));
}

// The balance goes from 1 to 0 with the cost and then to 5 with the gain. A save made between the
// two steps would leave 0 in the preferences.
TEST_F(PerkTest, SavingUponChangeStoresTheGrantedCurrency) {
    Perk gain = MakePerk(4, "Gain", 1);
    gain.perkCurrencyGain = 5;
    StartPerkRun({gain});
    tank->saveProgress = true;
    tank->saveUponChange = true;
    store->GainCurrency(1);
    ASSERT_EQ(store->PurchasePerk(4, true), "");
    EXPECT_EQ(store->GetPerkCurrency(), 5);
    EXPECT_EQ(rs::Preferences::Default().GetInt("p0_perk_currency", -1), 5) << "saved after the grant";
}

// Modifiers add up: weapon 5 gets 0.2 from the perk for all weapons and 0.3 from the one that
// lists it, weapon 6 only the 0.2. Ability 1 is not listed and stays at 0.
TEST_F(PerkTest, ModifyPerksAddToTheirRecords) {
    Perk all = MakePerk(1, "All", 0);
    all.type = _PerkType::ModifyWeapon;
    all.appliedToAllWeapon = true;
    all.weapDmg = 0.2f;
    Perk listed = MakePerk(2, "Listed", 0);
    listed.type = _PerkType::ModifyWeapon;
    listed.weaponIDList = {5};
    listed.weapDmg = 0.3f;
    listed.weapCooldown = -0.1f;
    Perk ability = MakePerk(3, "Ability", 0);
    ability.type = _PerkType::ModifyAbility;
    // Has to be cleared for the id list to count: the next test leaves this flag alone and its
    // perks reach every ability.
    ability.appliedToAllAbility = false;
    ability.abilityIDList = {2};
    ability.abDmg = 0.4f;
    StartPerkRun({all, listed, ability});
    for (int id = 1; id <= 3; ++id) {
        ASSERT_EQ(store->PurchasePerk(id, false), "") << id;
    }
    EXPECT_FLOAT_EQ(store->GetWeaponDamageMul(5), 0.5f);
    EXPECT_FLOAT_EQ(store->GetWeaponDamageMul(6), 0.2f);
    EXPECT_FLOAT_EQ(store->GetWeaponCDMul(5), -0.1f);
    EXPECT_FLOAT_EQ(store->GetAbilityDamageMul(2), 0.4f);
    EXPECT_FLOAT_EQ(store->GetAbilityDamageMul(1), 0);
}

TEST_F(PerkTest, AModifyAbilityPerkGivesEveryAbilityItsEffect) {
    rs::GameObject::Create("AbilityManager")->AddComponent<Corvex::AbilityManager>();
    Corvex::AbilityManager::SetupAbility({0, 1}, false);
    ASSERT_EQ(Corvex::AbilityManager::GetAbilityCount(), 2);
    Perk four = MakePerk(1, "Four", 0);
    four.type = _PerkType::ModifyAbility;
    four.abEffectID = 4;
    Perk none = MakePerk(2, "None", 0);
    none.type = _PerkType::ModifyAbility;
    // -1 means the perk brings no effect, so the abilities keep the 4 given by the first perk,
    // while this perk's cost change still applies.
    none.abEffectID = -1;
    none.abCost = 0.5f;
    StartPerkRun({four, none});
    ASSERT_EQ(store->PurchasePerk(1, false), "");
    for (const auto& ability : Corvex::AbilityManager::GetAbilityList()) {
        EXPECT_EQ(ability->aStats.effectID, 4) << ability->name;
    }
    ASSERT_EQ(store->PurchasePerk(2, false), "");
    for (const auto& ability : Corvex::AbilityManager::GetAbilityList()) {
        EXPECT_EQ(ability->aStats.effectID, 4) << "an effect id of -1 changes nothing";
    }
    EXPECT_FLOAT_EQ(store->GetAbilityCostMul(0), 0.5f);
}

// Modifiers bought earlier also shape a weapon that arrives later. Weapon 2 takes effect 1 and
// ability 0 from the perk that lists it; the perk for weapon 5 must not pass on its effect 3.
TEST_F(PerkTest, AnAddedWeaponTakesTheListingModifiersEffectAndAbility) {
    Perk modifier = MakePerk(1, "Tuned Guns", 0);
    modifier.type = _PerkType::ModifyWeapon;
    modifier.weaponIDList = {2};
    modifier.weapEffectID = 1;
    modifier.weapAbilityID = 0;
    Perk unrelated = MakePerk(2, "Other Guns", 0);
    unrelated.type = _PerkType::ModifyWeapon;
    unrelated.weaponIDList = {5};
    unrelated.weapEffectID = 3;
    Perk adds = MakePerk(3, "Machine Gun", 0);
    adds.type = _PerkType::AddWeapon;
    adds.newWeaponID = 2;
    StartPerkRun({modifier, unrelated, adds});
    Frames(2);
    ASSERT_EQ(store->PurchasePerk(1, false), "");
    ASSERT_EQ(store->PurchasePerk(2, false), "");
    ASSERT_EQ(store->PurchasePerk(3, false), "");
    // The added weapon is also the one now selected, which is how the test gets hold of it.
    const Corvex::Weapon* added = tank->GetCurrentWeapon();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ID, 2);
    EXPECT_EQ(added->aStats.effectID, 1);
    EXPECT_EQ(added->abilityID, 0);
}

TEST_F(PerkTest, LevelUpsGrantTheirFreePerks) {
    StartPerkRun({MakePerk(2, "Two", 9), MakePerk(3, "Three", 9), MakePerk(4, "Four", 9)}, true);
    progression->stats.perkUnlockingAtLevelList = {
        Corvex::PerkUnlockingAtLevel(2), Corvex::PerkUnlockingAtLevel(3), Corvex::PerkUnlockingAtLevel(4)};
    for (int level = 2; level <= 4; ++level) {
        // Slot 0 stands for level 2, and each level grants the perk whose id equals the level.
        progression->stats.perkUnlockingAtLevelList[static_cast<size_t>(level - 2)].perkIDList = {level};
    }
    Frames(3);
    // One gain of 22 crosses two levels, and both levels' perks must be granted, not just the
    // last. The further 13, 35 in all, reaches level 4. The perks cost 9 each with nothing in the
    // balance, so they are free.
    tank->GainExp(22);
    EXPECT_TRUE(store->IsPerkPurchased(2));
    EXPECT_TRUE(store->IsPerkPurchased(3));
    EXPECT_FALSE(store->IsPerkPurchased(4));
    tank->GainExp(13);
    EXPECT_TRUE(store->IsPerkPurchased(4));
    EXPECT_EQ(store->GetPerkCurrency(), 0);
}

}  // namespace
}  // namespace progression_test
