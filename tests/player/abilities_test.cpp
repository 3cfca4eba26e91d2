/*
 * Checks how the tank launches abilities: the one tied to its weapon through alternate fire, and
 * the one selected in the ability manager. The fixture adds sound and a manager to the player
 * fixture and collects refusals from two separate events. A test makes weapon templates with
 * AltWeapon and hands them to ArmedTank, which builds the tank and runs the first frame; after
 * that the weapon copies and the manager's list are ready to inspect. Launches are mostly
 * recognised by a cooldown above zero.
 */
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/framework/AbilityManager.h"
#include "core/framework/AudioManager.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Ability_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"

namespace player_test {
namespace {

using Corvex::Ability;
using Corvex::AbilityManager;

constexpr int kFieldRepair = 3;  // a self ability: cost 5, cooldown 8, its repair effect on the tank
// Like the one above, this is an ability's ID and not its position; GetAbilityIndex turns an ID
// into an index into the loaded database.
constexpr int kShockwave = 1;
constexpr int kHeavyShell = 4;
constexpr int kPhaseJump = 5;

// The tank with an ability manager, a sound player and the battle's alternate-fire refusals.
class TankAbilityTest : public PlayerTest {
protected:
    TankAbilityTest() : audio(rs::AudioSystem::CreateHeadless()) { engine.AddSystem(audio.get()); }
    // The engine was given a raw pointer, so the system is taken out here, before the audio member
    // is destroyed.
    ~TankAbilityTest() override { engine.RemoveSystem(audio.get()); }

    void SetUp() override {
        PlayerTest::SetUp();
        // With this flag off, a tank's first frame leaves the manager's list empty.
        battle->enableAbility = true;
        manager = rs::GameObject::Create("AbilityManager")->AddComponent<AbilityManager>();
        rs::GameObject::Create("Sound")->AddComponent<Corvex::AudioManager>();
        Arx::onFireAltFailE.Add(this, [this](const std::string& why) { altFails.push_back(why); });
        // Kept in a list of its own, so a test can tell which of the two events carried a refusal.
        Arx::onAbilityActivationFailE.Add(this,
                                          [this](const std::string& why) { launchFails.push_back(why); });
    }
    // The handlers capture this fixture and were registered under its address, so they have to go
    // before it does.
    void TearDown() override {
        Arx::onAbilityActivationFailE.Remove(this);
        Arx::onFireAltFailE.Remove(this);
        PlayerTest::TearDown();
    }

    // An abilityID of -1 gives a weapon without an ability. The identity is the ID by which
    // ChangeWeaponAbility finds a weapon, and it also keeps the template names apart.
    Weapon* AltWeapon(int abilityID, int weaponIdentity = 0) {
        Weapon* weapon = WeaponTemplate(LongShot(), "AltGun" + std::to_string(weaponIdentity));
        weapon->abilityID = abilityID;
        weapon->ID = weaponIdentity;
        return weapon;
    }

    // A tank listing the given abilities, carrying copies of the given weapon templates, past its
    // first frame; energy does not regenerate, so every charge shows.
    UnitPlayer* ArmedTank(const std::vector<Weapon*>& weapons, std::vector<int> abilities = {},
                          bool withPerk = false) {
        // The callback runs while the tank's object is still inactive, so the lists and the perk
        // are in place before the tank is switched on.
        UnitPlayer* tank = MakePlayer([&](UnitPlayer& t) {
            // Restricts the tank to the listed IDs, so the manager's count and order follow from
            // the test alone.
            t.enableAllAbilities = false;
            t.abilityIDList = abilities;
            t.energyRate = 0;
            for (Weapon* weapon : weapons) {
                t.weaponList.emplace_back(weapon);
            }
            if (withPerk) {
                t.gameObject()->AddComponent<TestPerk>();
            }
        });
        Frames(1);
        return tank;
    }

    // The cast holds because the constructor creates the audio system with CreateHeadless.
    rs::HeadlessAudioBackend& heard() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }

    std::unique_ptr<rs::AudioSystem> audio;
    AbilityManager* manager = nullptr;
    std::vector<std::string> altFails;
    std::vector<std::string> launchFails;
};

TEST_F(TankAbilityTest, EachWeaponCopyHoldsItsOwnReadyCopyOfItsAbility) {
    struct Case {
        int abilityID;
        bool held;
    };
    // One ID that is in the database, the value for no ability, and an ID the database does not
    // have; the last two must both leave the weapon without one.
    for (const Case c : {Case{kFieldRepair, true}, Case{-1, false}, Case{77, false}}) {
        SCOPED_TRACE(c.abilityID);
        UnitPlayer* tank = ArmedTank({AltWeapon(c.abilityID)});
        const Ability* ability = tank->GetWeaponAbility();
        ASSERT_EQ(ability != nullptr, c.held);
        if (!c.held) {
            continue;
        }
        EXPECT_EQ(ability->ID, c.abilityID);
        EXPECT_FLOAT_EQ(ability->currentCD, 0);
        EXPECT_EQ(ability->aStats.effectIdx, Corvex::Effect_DB::GetEffectIndex(ability->aStats.effectID));
        EXPECT_GE(ability->aStats.effectIdx, 0) << "the repair effect is resolved, so it applies";
        // The weapon must not point at the shared database record, or its cooldown would be
        // written there.
        EXPECT_NE(ability, &Corvex::Ability_DB::Load()[static_cast<size_t>(
                               Corvex::Ability_DB::GetAbilityIndex(c.abilityID))]);
    }
}

// Energy 2 is below the cost of 5, so the first try is refused; energy 10 with a cooldown of 1 is
// refused for the other reason. Once ready, the launch leaves 10 - 5 = 5 energy and sets the
// cooldown to 8.
TEST_F(TankAbilityTest, AlternateFireRefusesWithTheAbilitysReasonThenLaunchesAndCoolsDown) {
    battle->enableAltFire = true;
    UnitPlayer* tank = ArmedTank({AltWeapon(kFieldRepair)});
    Ability* ability = tank->GetWeaponAbility();
    ASSERT_NE(ability, nullptr);

    tank->energy = 2;
    tank->FireAbility();
    tank->energy = 10;
    ability->currentCD = 1;
    tank->FireAbility();
    EXPECT_EQ(altFails, (std::vector<std::string>{"Insufficient Energy", "Ability on Cooldown"}));
    EXPECT_FLOAT_EQ(tank->energy, 10) << "a refusal charges nothing";
    EXPECT_EQ(tank->effectList.size(), 0u);

    ability->currentCD = 0;
    tank->FireAbility();
    EXPECT_FLOAT_EQ(tank->energy, 5);
    EXPECT_FLOAT_EQ(ability->currentCD, 8);
    ASSERT_EQ(tank->effectList.size(), 1u);
    EXPECT_EQ(tank->effectList.front()->ID, 3);
    EXPECT_EQ(heard().CountOf("Skill_Heal"), 1);

    Frames(30);
    // The tolerance allows for rounding that builds up over thirty subtractions.
    EXPECT_NEAR(ability->currentCD, 8 - 30 * rs::Time::deltaTime(), 1e-3f) << "the weapon counts it down";
    EXPECT_TRUE(launchFails.empty()) << "alternate fire reports through its own event";
}

TEST_F(TankAbilityTest, FireAbilityChoosesBetweenAlternateFireAndTheSelectedAbility) {
    struct Case {
        bool altFire;
        bool abilities;
        bool destroyed;
        bool weaponLaunches;    // FireAbility: the weapon's own ability
        bool selectedLaunches;  // FireAbility or FireAbilityAlt: the manager's selected one
    };
    const Case cases[] = {
        {true, true, false, true, true},      // alternate fire on the weapon, FireAbilityAlt the selection
        {false, true, false, false, true},    // FireAbility launches the selection
        {true, false, false, true, false},    // abilities off: only the weapon's
        {false, false, false, false, false},  // neither
        {true, true, true, false, false},     // a destroyed tank does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.altFire << c.abilities << c.destroyed);
        battle->enableAltFire = c.altFire;
        // Abilities are on while the tank is built, so that the manager is filled in each row; the
        // row's own setting is applied afterwards and affects only the firing.
        battle->enableAbility = true;
        UnitPlayer* tank = ArmedTank({AltWeapon(kFieldRepair)}, {kShockwave});
        battle->enableAbility = c.abilities;
        tank->energy = 10;
        tank->destroyed = c.destroyed;
        const Ability* own = tank->GetWeaponAbility();
        // Fetched after the new tank's first frame has set the manager up again, so a cooldown
        // from the row before does not count.
        const Ability* selected = AbilityManager::GetSelectedAbility();
        ASSERT_NE(own, nullptr);
        ASSERT_NE(selected, nullptr);

        tank->FireAbility();
        EXPECT_EQ(own->currentCD > 0, c.weaponLaunches);
        if (c.altFire) {
            EXPECT_LE(selected->currentCD, 0) << "FireAbility leaves the selection alone";
            // In the first row both abilities launch from the same 10 energy: the weapon's takes 5
            // and the selected one is paid from the rest.
            tank->FireAbilityAlt();
        }
        EXPECT_EQ(selected->currentCD > 0, c.selectedLaunches);
        tank->destroyed = false;
    }
}

TEST_F(TankAbilityTest, FirstFrameSetsUpTheListedAbilitiesAndHandsThemThePerk) {
    // The higher ID is listed first, which shows that the manager keeps the order given and does
    // not sort; selection starts at index 0.
    UnitPlayer* tank = ArmedTank({AltWeapon(-1)}, {kHeavyShell, kShockwave}, true);
    ASSERT_NE(tank->perk, nullptr);
    ASSERT_EQ(AbilityManager::GetAbilityCount(), 2);
    EXPECT_EQ(AbilityManager::GetAbilityList()[0]->ID, kHeavyShell);
    EXPECT_EQ(AbilityManager::GetSelectID(), 0);
    for (const auto& ability : AbilityManager::GetAbilityList()) {
        // The perk interface is not itself a component, so the cast crosses to the component base
        // of the same object to make the two pointers comparable.
        EXPECT_EQ(ability->perk.get(), dynamic_cast<rs::Component*>(tank->perk)) << ability->name;
    }

    // The battle state refusing abilities leaves the manager as it was.
    rs::Destroy(manager->gameObject());
    // Gives the destroyed manager a frame to go before another one is created.
    Frames(1);
    manager = rs::GameObject::Create("AbilityManager2")->AddComponent<AbilityManager>();
    battle->enableAbility = false;
    ArmedTank({AltWeapon(-1)}, {kHeavyShell});
    EXPECT_EQ(AbilityManager::GetAbilityCount(), 0);
}

TEST_F(TankAbilityTest, PerksChangeWeaponAbilitiesAndTheManagersEffects) {
    UnitPlayer* tank = ArmedTank({AltWeapon(-1, 1), AltWeapon(kFieldRepair, 2)}, {kShockwave, kHeavyShell});
    ASSERT_EQ(tank->weaponList.size(), 2u);
    Weapon* first = tank->weaponList[0].get();
    Weapon* second = tank->weaponList[1].get();
    tank->SwitchWeapon(1);  // a mounted copy is created when it is first shown
    tank->SwitchWeapon(0);
    ASSERT_NE(second->ability, nullptr);

    // The 1 is a weapon ID, held here by the weapon at index 0.
    tank->ChangeWeaponAbility(1, kPhaseJump);
    ASSERT_NE(first->ability, nullptr);
    EXPECT_EQ(first->abilityID, kPhaseJump);
    EXPECT_EQ(first->ability->ID, kPhaseJump);
    EXPECT_EQ(second->ability->ID, kFieldRepair) << "only the weapon with that ID";

    // A cooldown above zero makes it visible that the next call replaces the ability instead of
    // keeping the old copy.
    second->ability->currentCD = 4;
    tank->ChangeAllWeaponAbility(kShockwave);
    EXPECT_EQ(first->ability->ID, kShockwave);
    EXPECT_EQ(second->ability->ID, kShockwave);
    EXPECT_NE(first->ability, second->ability) << "each weapon gets its own copy";
    EXPECT_FLOAT_EQ(second->ability->currentCD, 0) << "a fresh copy starts ready";

    tank->ChangeWeaponAbility(2, 77);
    // The requested ID is stored even though no ability could be found for it.
    EXPECT_EQ(second->abilityID, 77);
    EXPECT_EQ(second->ability, nullptr) << "the database has no such ability";
    tank->ChangeWeaponAbility(9, kPhaseJump);  // no weapon with that ID: nothing
    EXPECT_EQ(first->ability->ID, kShockwave);

    const int repairIndex = Corvex::Effect_DB::GetEffectIndex(3);
    ASSERT_GE(repairIndex, 0);
    tank->ChangeAbilityEffect(kHeavyShell, 3);
    const auto& held = AbilityManager::GetAbilityList();
    EXPECT_EQ(held[1]->aStats.effectID, 3);
    // The index has to change together with the ID, since it is a separate field holding the
    // effect's place in the database.
    EXPECT_EQ(held[1]->aStats.effectIdx, repairIndex);
    EXPECT_EQ(held[0]->aStats.effectID, 1) << "the other ability keeps its effect";
    tank->ChangeAllAbilityEffect(42);
    for (const auto& ability : held) {
        EXPECT_EQ(ability->aStats.effectID, 42);
        // Effect 42 is not in the database, so the lookup leaves -1.
        EXPECT_EQ(ability->aStats.effectIdx, -1);
    }
    const Ability& authored =
        Corvex::Ability_DB::Load()[static_cast<size_t>(Corvex::Ability_DB::GetAbilityIndex(kHeavyShell))];
    EXPECT_EQ(authored.aStats.effectID, -1) << "the database record never changes";
}

// The clip of 2 is emptied by two shots, and automatic reload is off so that only the explicit
// call can make the reload sound. Shot and reload use different sounds, so each can be counted by
// itself.
TEST_F(TankAbilityTest, ShotsAndReloadsAreHeardThroughTheSoundPlayer) {
    Weapon* gun = AltWeapon(-1);
    gun->shootSFX = "Weapon 7 Shoot";
    gun->reloadSFX = "Weapon 1 Shoot";
    gun->clipSize = 2;
    // Without a cooldown the second shot is accepted just one frame after the first.
    gun->cooldown = 0;
    battle->enableAutoReload = false;
    UnitPlayer* tank = ArmedTank({gun});
    tank->FireWeapon();
    Frames(1);
    tank->FireWeapon();
    EXPECT_EQ(heard().CountOf("Weapon 7 Shoot"), 2);
    EXPECT_EQ(heard().CountOf("Weapon 1 Shoot"), 0);
    tank->Reload();
    EXPECT_EQ(heard().CountOf("Weapon 1 Shoot"), 1);
    tank->Reload();  // already reloading: refused, not heard again
    EXPECT_EQ(heard().CountOf("Weapon 1 Shoot"), 1);
}

}  // namespace
}  // namespace player_test
