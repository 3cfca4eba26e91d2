/*
 * Drives abilities through two doors: AbilityManager, which handles selection, cost and cooldown,
 * and Ability::Activate, which fires one directly at a given point. The fixture puts a tank, a
 * battle state and a manager in the world; tests add enemies, ground or a camera rig and then read
 * lost hit points, positions, effects, events or sounds. Tests that add their own event listeners
 * remove them at the end, because BattleTest only removes its own. The last test stands apart from
 * the fixture and samples random points of an ArxArea.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "core/framework/AbilityManager.h"
#include "core/framework/ArxArea.h"
#include "core/framework/AudioManager.h"
#include "core/framework/CameraControl.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Ability_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/hooks/PlayerPerk.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"

namespace battle_test {
namespace {

using Corvex::Ability;
using Corvex::AbilityManager;

// A perk store that doubles ability damage.
class DamagePerk : public rs::Component, public Corvex::PlayerPerk {
    RS_COMPONENT(DamagePerk, rs::Component)
public:
    // The value acts as a bonus on top of the normal damage: with 1 here, the perk test expects an
    // attack of 10 to deal 20.
    float damageMul = 1;
    RS_FIELDS(RS_F(damageMul))
    float GetAbilityDamageMul(int) const override { return damageMul; }
};

// Audio and input are attached in the constructor, not in SetUp, so they survive a test that calls
// TearDown and SetUp itself to start over. The base class is built first, so its engine already
// exists when physics and audio need it.
class AbilityTest : public BattleTest {
protected:
    AbilityTest() : physics(engine), audio(rs::AudioSystem::CreateHeadless()) {
        engine.AddSystem(audio.get());
        rs::Input::Install(&input);
    }
    // The audio system is destroyed with this class, before the engine in the base class, so the
    // engine has to let go of it here. The input state is a member too and is withdrawn for the
    // same reason.
    ~AbilityTest() override {
        rs::Input::Install(nullptr);
        engine.RemoveSystem(audio.get());
    }

    void SetUp() override {
        BattleTest::SetUp();
        tank = MakeTank(100);
        tank->enableAbility = false;  // each case fills the manager itself
        tank->gameObject()->AddComponent<rs::SphereCollider>()->radius = 0.5f;
        battle = MakeBattleState();
        // The battle-wide switch. With it off, number keys select nothing and cooldowns stand
        // still, as the selection test shows.
        battle->enableAbility = true;
        manager = rs::GameObject::Create("AbilityManager")->AddComponent<AbilityManager>();
    }

    // The cast holds because the constructor builds the audio system with CreateHeadless.
    rs::HeadlessAudioBackend& heard() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }

    // With 1000 hit points an enemy outlives the small blasts used here, so Lost can still be read
    // after several hits.
    Unit* Enemy(const glm::vec3& position) {
        Unit* enemy = MakeEnemy(1000, position);
        enemy->gameObject()->AddComponent<rs::SphereCollider>()->radius = 0.5f;
        return enemy;
    }
    static void MakeGround() {
        rs::GameObject* ground = rs::GameObject::Create("Ground");
        ground->SetLayer(Corvex::Arx::GetLayerTerrain());
        // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the height of
        // the points the tests aim at. It reaches 100 to each side of the origin.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<rs::BoxCollider>()->size = {200, 1, 200};
    }
    // A rig looking straight down, with the pointer at the middle of the screen, so it points at
    // the ground below the rig.
    void PointAt(const glm::vec3& ground) {
        rs::GameObject* rig = rs::GameObject::Create("Rig");
        // The rig stays inactive while it is put together, so it first becomes active with its
        // camera child and a track speed of 0 in place. With that speed it should hold its
        // position above the target.
        rig->SetActive(false);
        rig->transform()->SetPosition(ground + glm::vec3(0, 40, 0));
        rig->transform()->SetRotation(rs::Math::Euler(90, 0, 0));
        auto* camera = rs::GameObject::Create("Camera", rig->transform())->AddComponent<rs::Camera>();
        rig->AddComponent<Corvex::CameraControl>()->trackSpeed = 0;
        rig->SetActive(true);
        rs::InputEvent move;
        move.kind = rs::InputEvent::Kind::MouseMove;
        // Half the camera's pixel size is the screen centre, so the pointer ray follows the
        // camera's axis straight down from 40 above to the chosen point.
        move.position = {static_cast<float>(camera->pixelWidth()) / 2,
                         static_cast<float>(camera->pixelHeight()) / 2};
        input.Apply(move);
    }
    // Exactly one tick runs with the key held. The release is applied afterwards in an input frame
    // of its own, so the next PressKey starts from a key that is up.
    void PressKey(rs::KeyCode key) {
        input.BeginFrame();
        rs::InputEvent press;
        press.kind = rs::InputEvent::Kind::Key;
        press.code = static_cast<int>(key);
        press.pressed = true;
        input.Apply(press);
        Frames(1);
        input.BeginFrame();
        press.pressed = false;
        input.Apply(press);
    }
    // Equal minimum and maximum damage make the result predictable. Everything not set here, such
    // as cost, cooldown, range and move type, keeps the Ability default, so a test sets what it
    // depends on.
    static Ability Blast(Ability::_AbilityType type, float damage = 10, float radius = 3) {
        Ability ability;
        ability.ID = 50;
        ability.name = "Blast";
        ability.type = type;
        ability.aStats.damageMin = damage;
        ability.aStats.damageMax = damage;
        ability.aStats.aoeRadius = radius;
        return ability;
    }
    static float Lost(const Unit* unit) { return unit->GetFullHitPoint() - unit->hitPoint; }

    rs::PhysicsWorld physics;
    std::unique_ptr<rs::AudioSystem> audio;
    rs::InputState input;
    // These three belong to the engine's world and are replaced by each SetUp; a pointer saved
    // before a restart is stale afterwards.
    UnitPlayer* tank = nullptr;
    Corvex::GameControl* battle = nullptr;
    AbilityManager* manager = nullptr;
};

TEST_F(AbilityTest, AreaAbilitiesCentreOnTheTankThePointedGroundOrTheTankWhenTheRayMisses) {
    struct Case {
        Ability::_AbilityType type;
        bool ground;
        bool rig;
        // The two enemies are placed so that a blast reaches one or the other, which lets a single
        // flag give the expected result for both.
        bool nearTankHit;
    };
    // The blast radius is 3. Centred on the tank at the origin it reaches the enemy 2 away and
    // misses the one about 12 away. Centred on the pointed ground at x = 12 it reaches the enemy 1
    // away and misses the one 10 away. The last two rows take away the ground and then the camera
    // rig, and both fall back to the tank.
    const Case cases[] = {
        {Ability::_AbilityType::AOESelf, true, true, true},
        {Ability::_AbilityType::AOE, true, true, false},
        {Ability::_AbilityType::AOE, false, true, true},
        {Ability::_AbilityType::AOE, true, false, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        // Each case starts from a new world. The framework has already run SetUp once, so the loop
        // begins with TearDown, and the framework's closing TearDown pairs with the last SetUp.
        // The old objects must go before SetUp, or they would stand beside the new tank and
        // manager.
        TearDown();
        engine.world().DestroyAll();
        SetUp();
        if (c.ground) {
            MakeGround();
        }
        if (c.rig) {
            PointAt({12, 0, 0});
        }
        Unit* nearTank = Enemy({2, 0, 0});
        Unit* nearPointer = Enemy({12, 0, 1});
        Frames(1);
        Ability ability = Blast(c.type);
        AbilityManager::LaunchAbility(ability);
        EXPECT_EQ(Lost(nearTank) > 0, c.nearTankHit);
        EXPECT_EQ(Lost(nearPointer) > 0, !c.nearTankHit);
        EXPECT_FLOAT_EQ(Lost(tank), 0) << "the tank is never hit by its own blast";
    }
}

TEST_F(AbilityTest, ATeleportAimedThirtyAwayWithRangeTwentyMovesTwentyTowardIt) {
    MakeGround();
    tank->transform()->SetPosition({0, 0.5f, 0});
    // The pointed spot is 30 along x, but the range is 20, so the tank should stop at x = 20. Its
    // y of 0.5 must survive although the ground point lies at 0.
    PointAt({30, 0, 0});
    Frames(1);
    Ability jump = Blast(Ability::_AbilityType::Movement);
    jump.moveType = Ability::_MoveType::Teleport;
    jump.range = 20;
    AbilityManager::LaunchAbility(jump);
    const glm::vec3 at = tank->transform()->position();
    EXPECT_NEAR(at.x, 20, 1e-3f);
    EXPECT_NEAR(at.y, 0.5f, 1e-3f) << "the tank keeps its height";
    EXPECT_NEAR(at.z, 0, 1e-3f);

    // The move type is left at its default here. A yaw of 90 degrees turns the tank's forward from
    // z to x, so a range of 5 takes it from 20 to 25; the zero point given to Activate has no
    // influence.
    Ability blink = Blast(Ability::_AbilityType::Movement);
    blink.range = 5;
    tank->transform()->SetRotation(rs::Math::Euler(0, 90, 0));
    blink.Activate(glm::vec3(0.0f), false);
    EXPECT_NEAR(tank->transform()->position().x, 25, 1e-3f) << "a blink moves along the tank's facing";
}

TEST_F(AbilityTest, ASelfAbilityDeliversItsWholeAttackToTheTank) {
    Ability repair = Blast(Ability::_AbilityType::Self, 5);
    // Set before Init so that initialisation sees the effect ID.
    repair.aStats.effectID = 2;  // Overdrive, always takes hold
    repair.Init();
    AbilityManager::LaunchAbility(repair);
    EXPECT_FLOAT_EQ(Lost(tank), 5);
    ASSERT_EQ(tank->effectList.size(), 1u);
    EXPECT_EQ(tank->effectList.front()->ID, 2);
}

TEST_F(AbilityTest, RepeatedLaunchesWithAPerkMultiplierDealTheSameDamage) {
    auto* perk = tank->gameObject()->AddComponent<DamagePerk>();
    Unit* enemy = Enemy({1, 0, 0});
    Frames(1);
    Ability blast = Blast(Ability::_AbilityType::AOESelf, 10, 3);
    // The enemy stands 1 away from the centre, so without this a falloff with distance could hide
    // the exact doubling.
    blast.aStats.diminishingAOE = false;
    blast.SetPlayerPerk(perk);
    blast.Activate(tank->transform()->position(), false);
    const float first = Lost(enemy);
    // Guards against the perk being written back into the stats: 10 would then become 20, the
    // second launch would deal 40, and the total would be 60 instead of 40.
    blast.Activate(tank->transform()->position(), false);
    EXPECT_FLOAT_EQ(first, 20) << "damage doubled through the perk";
    EXPECT_FLOAT_EQ(Lost(enemy), 2 * first);
    EXPECT_FLOAT_EQ(blast.aStats.damageMin, 10) << "the authored stats never change";
    EXPECT_FALSE(blast.Clone().perk) << "a copy launches without the perk";
}

TEST_F(AbilityTest, AllHitsEveryHostileUnit) {
    // Both enemies stand about 40 away, far beyond the blast's radius of 3, so a hit on each shows
    // that this type doesn't go by distance.
    Unit* a = Enemy({40, 0, 0});
    Unit* b = Enemy({-40, 0, 5});
    Frames(1);
    Ability storm = Blast(Ability::_AbilityType::All, 7);
    storm.Activate(glm::vec3(0.0f), false);
    EXPECT_FLOAT_EQ(Lost(a), 7);
    EXPECT_FLOAT_EQ(Lost(b), 7);
    EXPECT_FLOAT_EQ(Lost(tank), 0);
}

TEST_F(AbilityTest, ARefusedLaunchTellsWhyAndChargesNothing) {
    std::vector<std::string> refusals;
    // The listener refers to a local vector, so it has to be removed before this test returns.
    Corvex::Arx::onAbilityActivationFailE.Add(this, [&](const std::string& why) { refusals.push_back(why); });
    Ability costly = Blast(Ability::_AbilityType::AOESelf);
    costly.cost = 5;
    costly.cooldown = 2;
    // The manager gets a copy, so later changes and checks go through abilityList[0] and not
    // through costly.
    manager->abilityList = {std::make_shared<Ability>(costly)};
    AbilityManager::Select(0);

    // Energy 2 is below the cost of 5. IsAbilityReady only returns the reason; the launch after it
    // is what raises the event, which is why two queries and two launches leave two refusals.
    tank->energy = 2;
    EXPECT_EQ(AbilityManager::IsAbilityReady(), "Insufficient Energy");
    AbilityManager::LaunchAbility();
    // Energy now covers the cost, so the running cooldown is the only thing left to refuse the
    // launch.
    tank->energy = 10;
    manager->abilityList[0]->currentCD = 1;
    EXPECT_EQ(AbilityManager::IsAbilityReady(0), "Ability on Cooldown");
    AbilityManager::LaunchAbility(0);
    EXPECT_EQ(refusals, (std::vector<std::string>{"Insufficient Energy", "Ability on Cooldown"}));
    EXPECT_FLOAT_EQ(tank->energy, 10);
    EXPECT_FLOAT_EQ(manager->abilityList[0]->currentCD, 1);

    // With both obstacles gone the same ability launches: energy falls from 10 to 5 and the
    // cooldown starts at its full 2.
    manager->abilityList[0]->currentCD = 0;
    AbilityManager::LaunchAbility();
    EXPECT_FLOAT_EQ(tank->energy, 5);
    EXPECT_FLOAT_EQ(manager->abilityList[0]->currentCD, 2);
    EXPECT_EQ(AbilityManager::IsAbilityReady(4), "Invalid ability");
    Corvex::Arx::onAbilityActivationFailE.Remove(this);
}

TEST_F(AbilityTest, SelectionByIndexAndByTheNumberKeys) {
    int switches = 0;
    Corvex::Arx::onSwitchAbilityE.Add(this, [&](Ability*) { ++switches; });
    for (int i = 0; i < 3; ++i) {
        manager->abilityList.push_back(std::make_shared<Ability>(Blast(Ability::_AbilityType::Custom)));
    }
    // Three abilities occupy indexes 0 to 2, so 3 is out of range and nothing becomes selected.
    // Filling the list by hand selects nothing either.
    AbilityManager::Select(3);
    EXPECT_EQ(AbilityManager::GetSelectID(), AbilityManager::kNoSelection);
    AbilityManager::Select(2);
    // Selecting the current index again and selecting -1 both change nothing and raise no event,
    // so the count stays at 1.
    AbilityManager::Select(2);
    AbilityManager::Select(-1);
    EXPECT_EQ(AbilityManager::GetSelectID(), 2);
    EXPECT_EQ(switches, 1);

    // Ten entries are needed because key 1 stands for index 0 and key 0 for the tenth, index 9.
    while (manager->abilityList.size() < 10) {
        manager->abilityList.push_back(std::make_shared<Ability>(Blast(Ability::_AbilityType::Custom)));
    }
    PressKey(rs::KeyCode::Alpha0);
    EXPECT_EQ(AbilityManager::GetSelectID(), 9);
    PressKey(rs::KeyCode::Alpha1);
    EXPECT_EQ(AbilityManager::GetSelectID(), 0);
    battle->enableAbility = false;
    manager->abilityList[0]->currentCD = 1;
    // Key 4 would select index 3 if abilities were on. The tick inside PressKey would also have
    // lowered the cooldown below 1.
    PressKey(rs::KeyCode::Alpha4);
    EXPECT_EQ(AbilityManager::GetSelectID(), 0) << "keys and cooldowns rest while abilities are off";
    EXPECT_FLOAT_EQ(manager->abilityList[0]->currentCD, 1);
    battle->enableAbility = true;
    // Six ticks of 1/60 s take 0.1 from the cooldown of 1.
    Frames(6);
    EXPECT_NEAR(manager->abilityList[0]->currentCD, 0.9f, 1e-4f);
    Corvex::Arx::onSwitchAbilityE.Remove(this);
}

TEST_F(AbilityTest, TakingEveryAbilityInitialisesEachCopySoItsEffectApplies) {
    // With the flag true the whole database is taken, although the ID list is empty, and the first
    // ability becomes selected.
    AbilityManager::SetupAbility({}, true);
    ASSERT_EQ(AbilityManager::GetAbilityCount(), static_cast<int>(Corvex::Ability_DB::Load().size()));
    EXPECT_EQ(AbilityManager::GetSelectID(), 0);
    for (const auto& ability : AbilityManager::GetAbilityList()) {
        EXPECT_EQ(ability->aStats.effectIdx, Corvex::Effect_DB::GetEffectIndex(ability->aStats.effectID))
            << ability->name;
        EXPECT_FLOAT_EQ(ability->currentCD, 0);
    }
    AbilityManager::Select(3);  // Field Repair puts its repair effect on the tank
    // Enough energy for the launch, so a refusal for cost can't be mistaken for a missing effect.
    tank->energy = 10;
    AbilityManager::LaunchAbility();
    ASSERT_EQ(tank->effectList.size(), 1u);
    EXPECT_EQ(tank->effectList.front()->ID, 3);
}

TEST_F(AbilityTest, AListedIdTheDatabaseLacksIsSkippedAndLogged) {
    // The order of the list is kept and the gap closes: 4 lands in slot 0 and 1 in slot 1.
    AbilityManager::SetupAbility({4, 77, 1}, false);
    ASSERT_EQ(AbilityManager::GetAbilityCount(), 2);
    EXPECT_EQ(AbilityManager::GetAbilityList()[0]->ID, 4);
    EXPECT_EQ(AbilityManager::GetAbilityList()[1]->ID, 1);
    EXPECT_EQ(LogCount("no ability 77"), 1);

    // The tick lets the destruction take effect before SetupAbility looks for a manager. The
    // fixture's manager pointer must not be used after this.
    rs::Destroy(manager->gameObject());
    Frames(1);
    AbilityManager::SetupAbility({1}, false);
    EXPECT_EQ(LogCount("No AbilityManager in the scene, Abilities has been disabled"), 1);
}

TEST_F(AbilityTest, AddingReplacesByIdOrAppendsAndReportsTheSlot) {
    std::vector<std::pair<int, int>> added;
    Corvex::Arx::onNewAbilityE.Add(this, [&](Ability* a, int slot) { added.emplace_back(a->ID, slot); });
    AbilityManager::SetupAbility({0, 1}, false);
    // The second argument is the ID of a held ability, not a slot; ability 0 merely happens to sit
    // in slot 0. The list goes from 0, 1 to 2, 1, then grows to 2, 1, 3 and 2, 1, 3, 4.
    AbilityManager::AddAbility(2, 0);   // replaces slot 0
    AbilityManager::AddAbility(3, 42);  // no such held id: appended, slot reported
    AbilityManager::AddAbility(4);      // appended, no slot
    AbilityManager::AddAbility(99, 1);  // unknown: nothing
    // SetupAbility raises no such event, so only the three successful adds appear. The plain
    // append reports -1 although it lands in slot 3.
    EXPECT_EQ(added, (std::vector<std::pair<int, int>>{{2, 0}, {3, 2}, {4, -1}}));
    std::vector<int> ids;
    for (const auto& ability : AbilityManager::GetAbilityList()) {
        ids.push_back(ability->ID);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
    // The selection ends on the ability appended last, and the failed add of 99 doesn't move it.
    EXPECT_EQ(AbilityManager::GetSelectID(), 3);
    Corvex::Arx::onNewAbilityE.Remove(this);
}

TEST_F(AbilityTest, ALaunchedCopyPlaysItsAuthoredLaunchSound) {
    rs::GameObject::Create("Sound")->AddComponent<Corvex::AudioManager>();
    // Launches by database ID while the manager's list is still empty; the second half goes
    // through setup and selection instead. Both ways must play the sound authored for that
    // ability.
    AbilityManager::TriggerAbility(6);
    EXPECT_EQ(heard().CountOf("Skill ExpHouse"), 1);
    AbilityManager::SetupAbility({1}, false);
    AbilityManager::LaunchAbility();
    EXPECT_EQ(heard().CountOf("Skill Sonic_wave"), 1);
}

TEST_F(AbilityTest, ASecondManagerRemovesItsOwnComponent) {
    rs::GameObject* other = rs::GameObject::Create("Other");
    other->AddComponent<AbilityManager>();
    // The surplus component is gone after one tick, while its object stays and the first manager
    // remains the instance.
    Frames(1);
    EXPECT_EQ(other->GetComponent<AbilityManager>(), nullptr);
    EXPECT_EQ(AbilityManager::GetInstance(), manager);
    EXPECT_TRUE(other->activeSelf());
}

// Uses no fixture, so it installs its own random source and clears it at the end, before that
// local goes out of scope.
TEST(ArxAreaTest, RandomPointsStayInsideTheAreaInItsLocalAxes) {
    rs::Engine engine;
    rs::MersenneSource random;
    rs::Random::Install(&random);
    random.Seed(7);
    rs::GameObject* object = rs::GameObject::Create("Area");
    object->transform()->SetPosition({10, 2, -5});
    object->transform()->SetRotation(rs::Math::Euler(0, 30, 0));
    // Unequal x and z scales tell the two shapes apart: the circle takes the larger one, 4, as its
    // radius, while the square reaches 4 along x and 2 along z.
    object->transform()->SetLocalScale({4, 1, 2});
    auto* area = object->AddComponent<Corvex::ArxArea>();
    float farthest = 0;
    glm::vec2 reach(0.0f);
    for (const auto type : {Corvex::ArxArea::_AreaType::Circle, Corvex::ArxArea::_AreaType::Square}) {
        area->type = type;
        for (int i = 0; i < 10000; ++i) {
            const glm::vec3 point = area->GetPosition();
            ASSERT_NEAR(point.y, 2, 1e-4f);
            // Undoes position and rotation but not scale, so the limits below are in world units
            // along the area's own axes. Without undoing the 30 degree turn, corner points of the
            // square would break the limits on x and z.
            const glm::vec3 local =
                glm::inverse(object->transform()->rotation()) * (point - object->transform()->position());
            if (type == Corvex::ArxArea::_AreaType::Circle) {
                ASSERT_LE(glm::length(local), 4 + 1e-4f);
                farthest = std::max(farthest, glm::length(local));
            } else {
                ASSERT_LE(std::fabs(local.x), 4 + 1e-4f);
                ASSERT_LE(std::fabs(local.z), 2 + 1e-4f);
                reach = glm::max(reach, glm::vec2(std::fabs(local.x), std::fabs(local.z)));
            }
        }
    }
    EXPECT_GT(farthest, 3.9f) << "the circle is filled out to its largest scale";
    // Staying inside is not enough, since a generator that kept to the middle would pass that
    // check. Over 10000 samples the farthest point must also come within 0.1 of each edge.
    EXPECT_GT(reach.x, 3.9f);
    EXPECT_GT(reach.y, 1.9f);
    EXPECT_FLOAT_EQ(area->GetMaximumScale(), 4);
    rs::Random::Install(nullptr);
}

}  // namespace
}  // namespace battle_test
