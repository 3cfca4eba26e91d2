/*
 * Checks how trigger volumes in the 3D physics world report enter, stay and exit: who is told, in
 * which order, and what happens when colliders are switched, moved or destroyed between steps or
 * inside a callback. The fixture tests place objects, advance with Step and usually compare what
 * Take returns, where "a>TriggerEnter>b" means a was told about b. Take also empties the shared
 * log, so a test can call it after its set-up to drop the first events. Two parameterized suites
 * run one scenario over a table. The last two tests build engine and world by hand to control
 * which goes first.
 */
#include <functional>

#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Physics3dTriggers = Physics3dTest;

// A trigger volume of each shape meets a collider of each shape with no rigid body anywhere.
struct ShapePair {
    // Becomes the suffix of the generated test name, so it must be unique within the table and
    // hold only letters, digits or underscores.
    const char* name;
    // Adds a collider to the given object and returns it. The test sets isTrigger through the
    // returned pointer, so it must not be null.
    std::function<Collider*(Physics3dTest&, GameObject*)> volume;
    std::function<Collider*(Physics3dTest&, GameObject*)> other;
};

// The fixture parameter is unused here and in the other Add functions; it is there to match the
// signature ShapePair stores.
Collider* AddSphere(Physics3dTest&, GameObject* o) {
    return o->AddComponent<SphereCollider>();
}
Collider* AddBox(Physics3dTest&, GameObject* o) {
    return o->AddComponent<BoxCollider>();
}
Collider* AddCapsule(Physics3dTest&, GameObject* o) {
    return o->AddComponent<CapsuleCollider>();
}
Collider* AddFloor(Physics3dTest&, GameObject* o) {
    auto* mesh = o->AddComponent<MeshCollider>();
    // Gives the mesh its geometry, a 4 by 4 quad, which the small shape offset by (0.3, 0.2, 0) or
    // centred near it can touch.
    mesh->SetQuad(4, 4);
    return mesh;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapePair. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapePair& pair, std::ostream* out) {
    *out << pair.name;
}

// Physics3dTest supplies the world and the log, and WithParamInterface adds GetParam, since the
// fixture itself takes no parameter.
class TriggerShapes : public Physics3dTest, public ::testing::WithParamInterface<ShapePair> {};

// Takes one pair through its whole life: enter in the first step, stay in the second, exit in the
// step after the move, then silence. The volume is listed first each time because its collider was
// switched on first.
TEST_P(TriggerShapes, EnterStayExitWithoutRigidBodies) {
    GameObject* volume = Object("volume", {0, 0, 0});
    volume->AddComponent<ContactLog>()->log = &log;
    // The flag is set before the first step, so no step ever sees this collider as a solid one.
    GetParam().volume(*this, volume)->isTrigger = true;
    GameObject* other = Object("other", {0.3f, 0.2f, 0});
    other->AddComponent<ContactLog>()->log = &log;
    GetParam().other(*this, other);

    Step();
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerEnter>other", "other>TriggerEnter>volume"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerStay>other", "other>TriggerStay>volume"));
    // Ten units along x is well beyond both shapes, so the overlap ends without either collider
    // being switched off.
    other->transform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerExit>other", "other>TriggerExit>volume"));
    // A further step shows that the exit is reported once and not repeated while the objects stay
    // apart.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

// The floor mesh appears only as the second shape, never as the volume. The lambda turns each name
// into the test suffix, for example SphereBox.
INSTANTIATE_TEST_SUITE_P(AllShapes, TriggerShapes,
                         ::testing::Values(ShapePair{"SphereSphere", AddSphere, AddSphere},
                                           ShapePair{"SphereBox", AddSphere, AddBox},
                                           ShapePair{"BoxCapsule", AddBox, AddCapsule},
                                           ShapePair{"CapsuleSphere", AddCapsule, AddSphere},
                                           ShapePair{"SphereFloor", AddSphere, AddFloor},
                                           ShapePair{"BoxFloor", AddBox, AddFloor}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way of re-arming a volume reports enter for what is already inside at the next step.
struct Rearm {
    const char* name;
    // Has to run its own ticks, including the one that delivers the new enter, because the test
    // reads the log right after it returns.
    std::function<void(Physics3dTest&, Collider& volume, Collider& inside)> act;
};

void PrintTo(const Rearm& rearm, std::ostream* out) {
    *out << rearm.name;
}

class TriggerRearm : public Physics3dTest, public ::testing::WithParamInterface<Rearm> {};

// Three steps bring the pair to plain stay events, which Take throws away before the action runs.
// Only the volume's enter is counted, and it must be exactly one; exits and stays are let through
// because the ways differ in them. The following step must give stay on both sides, which proves
// that the re-armed pair is an ordinary contact again.
TEST_P(TriggerRearm, ReportsEnterAtTheNextStep) {
    SphereCollider* volume = Sphere("volume", {0, 0, 0}, 2.0f, true);
    SphereCollider* enemy = Sphere("enemy", {1, 0, 0});
    Step(3);
    Take();

    GetParam().act(*this, *volume, *enemy);
    const std::vector<std::string> events = Take();
    const auto enters = std::count(events.begin(), events.end(), "volume>TriggerEnter>enemy");
    EXPECT_EQ(enters, 1) << ::testing::PrintToString(events);
    Step();
    // Order is left open because switching a collider off and on moves it behind the other one,
    // and only some of the ways do that.
    EXPECT_THAT(Take(), UnorderedElementsAre("volume>TriggerStay>enemy", "enemy>TriggerStay>volume"));
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerRearm,
                         ::testing::Values(Rearm{"ColliderOffForAStep",
                                                 [](Physics3dTest& t, Collider& v, Collider&) {
                                                     // The first tick runs with the collider off, which
                                                     // ends the pair; the second finds the enemy inside
                                                     // again and reports it as new.
                                                     v.SetEnabled(false);
                                                     t.engine.Tick(0.02f);
                                                     v.SetEnabled(true);
                                                     t.engine.Tick(0.02f);
                                                 }},
                                           Rearm{"ColliderOffAndOnInOneFrame",
                                                 [](Physics3dTest& t, Collider& v, Collider&) {
                                                     // No step ever runs with the collider off. Comparing
                                                     // overlaps from step to step would show no change
                                                     // here, so the switching itself has to break the old
                                                     // pair.
                                                     v.SetEnabled(false);
                                                     v.SetEnabled(true);
                                                     t.engine.Tick(0.02f);
                                                 }},
                                           Rearm{"VolumeObjectShownAgain",
                                                 [](Physics3dTest& t, Collider& v, Collider&) {
                                                     // Switches the whole object instead of the collider,
                                                     // which must have the same effect on the pair.
                                                     v.gameObject()->SetActive(false);
                                                     t.engine.Tick(0.02f);
                                                     v.gameObject()->SetActive(true);
                                                     t.engine.Tick(0.02f);
                                                 }},
                                           Rearm{"PooledEnemyHandedOutInside",
                                                 [](Physics3dTest& t, Collider&, Collider& e) {
                                                     e.gameObject()->SetActive(false);
                                                     // Parks the enemy far outside while it is hidden. It
                                                     // is then placed at 0.5, within the volume's radius
                                                     // of 2, before being shown, so it first appears
                                                     // already inside.
                                                     e.transform()->SetPosition({50, 0, 0});
                                                     t.engine.Tick(0.02f);
                                                     e.transform()->SetPosition({0.5f, 0, 0});
                                                     e.gameObject()->SetActive(true);
                                                     t.engine.Tick(0.02f);
                                                 }},
                                           Rearm{"PooledEnemyReturnedAndHandedOutInOneFrame",
                                                 [](Physics3dTest& t, Collider&, Collider& e) {
                                                     e.gameObject()->SetActive(false);
                                                     // Both the old place (x = 1) and the new one (x =
                                                     // -0.5) lie inside the volume, so the position alone
                                                     // gives no sign that the enemy was away.
                                                     e.transform()->SetPosition({-0.5f, 0, 0});
                                                     e.gameObject()->SetActive(true);
                                                     t.engine.Tick(0.02f);
                                                 }},
                                           Rearm{"EnemyMovedInByCode",
                                                 [](Physics3dTest& t, Collider&, Collider& e) {
                                                     // Nothing is switched off here: one tick at distance
                                                     // 40 ends the pair, and the jump back to distance 1
                                                     // starts it again.
                                                     e.transform()->SetPosition({40, 0, 0});
                                                     t.engine.Tick(0.02f);
                                                     e.transform()->SetPosition({0, 0, 1});
                                                     t.engine.Tick(0.02f);
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both switches fall between two steps, so a single step has to close the old pair and open the
// new one. The exits still follow the old order, volume first, while the enters follow the new
// one.
TEST_F(Physics3dTriggers, OffAndOnInOneFrameReportsExitThenEnterInOneStep) {
    SphereCollider* volume = Sphere("volume", {0, 0, 0}, 2.0f, true);
    Sphere("enemy", {1, 0, 0});
    Step();
    Take();
    volume->SetEnabled(false);
    volume->SetEnabled(true);
    Step();
    // The volume is now the later one switched on, so the enemy hears of the new pair first.
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerExit>enemy", "enemy>TriggerExit>volume",
                                    "enemy>TriggerEnter>volume", "volume>TriggerEnter>enemy"));
}

TEST_F(Physics3dTriggers, PulsingVolumeHitsAStandingEnemyEverySecondPeriod) {
    SphereCollider* volume = Sphere("volume", {0, 0, 0}, 2.0f, true);
    Sphere("enemy", {1, 0, 0});
    int enters = 0;
    for (int step = 0; step < 60; ++step) {  // 1.2 s with a 0.3 s re-arm period (15 steps)
        // Toggles before the step at 15, 30 and 45: off, on, off. Step 0 is left out so that the
        // volume starts switched on. The enters therefore come at step 0 and step 30, and 30 steps
        // of 0.02 s make 0.6 s.
        if (step > 0 && step % 15 == 0) {
            volume->SetEnabled(!volume->enabled());
        }
        Step();
        for (const std::string& e : Take()) {
            // The comparison adds 1 or 0, so the stays and exits in the same log do not count.
            enters += e == "enemy>TriggerEnter>volume";
        }
    }
    EXPECT_EQ(enters, 2);  // at the start and when the collider came back on at 0.6 s
}

TEST_F(Physics3dTriggers, NothingMovesOrFiresAtTimeScaleZero) {
    SphereCollider* volume = Sphere("volume", {0, 0, 0}, 2.0f, true);
    SphereCollider* enemy = Sphere("enemy", {10, 0, 0});
    auto* body = Object("crate", {20, 5, 0})->AddComponent<BoxCollider>();
    body->gameObject()->AddComponent<Rigidbody>();
    Step();
    Take();
    // Read after one step has run, so it is the height from which the pause must hold the crate.
    const float heightBefore = body->transform()->position().y;

    Time::SetTimeScale(0);
    enemy->transform()->SetPosition({1, 0, 0});
    // Switching while paused makes the volume the later of the two colliders. That shows only
    // after time resumes, when the enemy is told first. No exit is due, as the enemy was still
    // outside in the last step that ran.
    volume->SetEnabled(false);
    volume->SetEnabled(true);
    Step(50);
    EXPECT_THAT(Take(), IsEmpty());
    // An exact comparison is intended: with no time passing, the height must not change even by a
    // rounding error.
    EXPECT_EQ(body->transform()->position().y, heightBefore) << "gravity acted while paused";

    // The enemy's move and the switching made during the pause take effect in the first step that
    // runs again.
    Time::SetTimeScale(1);
    Step();
    EXPECT_THAT(Take(), ElementsAre("enemy>TriggerEnter>volume", "volume>TriggerEnter>enemy"));
    EXPECT_LT(body->transform()->position().y, heightBefore);
}

// Pairs are sorted by their earlier collider, then by the later one, and within a pair the earlier
// collider's object is told first.
TEST_F(Physics3dTriggers, PairsAreDeliveredInTheOrderTheirCollidersWereSwitchedOn) {
    Sphere("a", {0, 0, 0}, 1.0f, true);
    Sphere("b", {0.5f, 0, 0});
    Sphere("c", {-0.5f, 0, 0});
    Step();
    // Pairs (a,b), (a,c), (b,c): b and c also touch each other as plain colliders without bodies,
    // which report nothing.
    EXPECT_THAT(Take(),
                ElementsAre("a>TriggerEnter>b", "b>TriggerEnter>a", "a>TriggerEnter>c", "c>TriggerEnter>a"));
}

TEST_F(Physics3dTriggers, ExitsOfAStepComeBeforeItsEnters) {
    Sphere("volume", {0, 0, 0}, 1.0f, true);
    SphereCollider* leaving = Sphere("leaving", {0.5f, 0, 0});
    SphereCollider* arriving = Sphere("arriving", {9, 0, 0});
    Step();
    Take();
    // The arriving sphere is moved before the leaving one, so the expected order, exits first,
    // cannot come from the order of these calls.
    arriving->transform()->SetPosition({-0.5f, 0, 0});
    leaving->transform()->SetPosition({9, 5, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerExit>leaving", "leaving>TriggerExit>volume",
                                    "volume>TriggerEnter>arriving", "arriving>TriggerEnter>volume"));
}

// Counts the notifications it gets, to show every component of both objects is told.
class EnterCounter : public Component {
    RS_COMPONENT(EnterCounter, Component)
public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// Two counters sit on the volume, one of them disabled, and a third sits on the enemy. Each must
// reach exactly 1 after a single step.
TEST_F(Physics3dTriggers, EveryComponentOfBothObjectsIsToldEvenWhenDisabled) {
    SphereCollider* volume = Sphere("volume", {0, 0, 0}, 1.0f, true);
    auto* first = volume->gameObject()->AddComponent<EnterCounter>();
    auto* second = volume->gameObject()->AddComponent<EnterCounter>();
    second->SetEnabled(false);
    SphereCollider* enemy = Sphere("enemy", {0.5f, 0, 0});
    auto* third = enemy->gameObject()->AddComponent<EnterCounter>();
    Step();
    EXPECT_EQ(first->enters, 1);
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(third->enters, 1);
}

// The shot starts at x = -5 and moves one unit per round, so it reaches the wall's centre at x = 0
// when i is 4. The enemy keeps 4 units ahead until i is 8; at i = 9 both stand at x = 5 and stay
// together, so each target gives one enter.
TEST_F(Physics3dTriggers, TriggerOnAMovingObjectSeesStaticAndMovingColliders) {
    SphereCollider* shot = Sphere("shot", {-5, 0, 0}, 0.25f, true);
    Box("wall", {0, 0, 0});
    SphereCollider* enemy = Sphere("enemy", {5, 0, 0});
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        shot->transform()->Translate({1, 0, 0}, true);
        enemy->transform()->SetPosition(shot->transform()->position() + glm::vec3(i < 9 ? 4.0f : 0.0f, 0, 0));
        Step();
        for (const std::string& e : Take()) {
            // Matches only at the start of the text, which keeps the shot's own enters and drops
            // stays, exits and what the others were told.
            if (e.rfind("shot>TriggerEnter>", 0) == 0) {
                seen.push_back(e);
            }
        }
    }
    EXPECT_THAT(seen, ElementsAre("shot>TriggerEnter>wall", "shot>TriggerEnter>enemy"));
}

// A unit's aura, a child volume moving with the unit's rigid body, senses other units but never
// the unit that carries it.
TEST_F(Physics3dTriggers, CollidersMovingWithOneBodyNeverMeetEachOther) {
    SphereCollider* unit = Sphere("unit", {0, 0, 0});
    unit->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    SphereCollider* aura = Sphere("aura", {0, 0, 0}, 3.0f, true);
    // The aura has no body of its own; being a child of the unit is what ties it to the unit's
    // body. Its radius of 3 covers the unit completely, so only that shared body keeps the two
    // from pairing.
    aura->transform()->SetParent(unit->transform());
    Sphere("other", {2.5f, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("aura>TriggerEnter>other", "other>TriggerEnter>aura"));
}

// Pickups lying in a heap are volumes with no body: they never report one another, while a volume
// moving with a body (the tank's magnet, under the tank) still senses them.
TEST_F(Physics3dTriggers, VolumesWithNoBodyNeverMeetEachOther) {
    // The centres are 0.5 apart and the radii add up to 1, so the two overlap and only the rule
    // keeps them silent.
    Sphere("orb", {0, 0, 0}, 0.5f, true);
    Sphere("heart", {0.5f, 0, 0}, 0.5f, true);
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    SphereCollider* tank = Sphere("tank", {5, 0, 0});
    tank->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    SphereCollider* magnet = Sphere("magnet", {5, 0, 0}, 1.0f, true);
    magnet->transform()->SetParent(tank->transform());
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Moving the tank carries the magnet along as its child. The result is two colliders with a
    // body times two pickups, each pair told on both sides: eight events, with none between tank
    // and magnet or orb and heart.
    tank->transform()->SetPosition({1, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("magnet>TriggerEnter>orb", "orb>TriggerEnter>magnet",
                                             "magnet>TriggerEnter>heart", "heart>TriggerEnter>magnet",
                                             "tank>TriggerEnter>orb", "orb>TriggerEnter>tank",
                                             "tank>TriggerEnter>heart", "heart>TriggerEnter>tank"));
}

// Switches colliders and destroys objects from inside its notifications.
class Disruptor : public Component {
    RS_COMPONENT(Disruptor, Component)
public:
    // Runs while the world is still delivering the step's events, so each call changes something
    // the delivery may be about to use. The last call also takes the volume itself out, which
    // cancels its remaining pairs.
    void OnTriggerEnter(Collider& other) override {
        other.SetEnabled(false);
        Destroy(other.gameObject());
        gameObject()->SetActive(false);
    }
};

// The sphere "one" never hears of the volume either, because it is switched off and destroyed
// before its own turn comes.
TEST_F(Physics3dTriggers, CallbacksMaySwitchAndDestroyWhatTheyTouch) {
    SphereCollider* volume = Sphere("volume", {0, 0, 0}, 2.0f, true);
    volume->gameObject()->AddComponent<Disruptor>();
    Sphere("one", {1, 0, 0});
    Sphere("two", {-1, 0, 0});
    Step();
    // The volume went away while delivering, so "two" hears nothing of it, then or later.
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerEnter>one"));
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(physics.simulatedCount(), 1u);  // only "two" is still switched on
}

// Both colliders exist before any world does, so the constructor has to pick them up. Only the
// enemy carries a log, hence one event instead of two.
TEST(Physics3dWorld, AdoptsCollidersSwitchedOnBeforeItAndLetsThemGoWhenDestroyedFirst) {
    Engine engine;
    GameObject* volume = GameObject::Create("volume");
    volume->AddComponent<SphereCollider>()->isTrigger = true;
    GameObject* enemy = GameObject::Create("enemy");
    std::vector<std::string> log;
    enemy->AddComponent<ContactLog>()->log = &log;
    enemy->AddComponent<SphereCollider>();
    {
        // The inner scope ends the world while the engine and the objects live on.
        PhysicsWorld physics(engine);
        EXPECT_EQ(PhysicsWorld::Current(), &physics);
        EXPECT_EQ(physics.simulatedCount(), 2u);
        engine.Tick(0.02f);
        EXPECT_THAT(log, ElementsAre("enemy>TriggerEnter>volume"));
    }
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    // With no current world a ray reports no hit, although both colliders are still switched on.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
    engine.Tick(0.02f);  // colliders outliving their world stay inert
    // The collider goes after its world, so its removal must not reach back to it.
    Destroy(enemy);
    engine.Tick(0.02f);
}

// The engine is held by pointer so that it can be destroyed before the world, the reverse of the
// usual scope order. The world's own destructor then runs at the end of the test, with no engine
// left.
TEST(Physics3dWorld, OutlivingItsEngineIsSafe) {
    auto engine = std::make_unique<Engine>();
    PhysicsWorld physics(*engine);
    GameObject::Create("ball")->AddComponent<SphereCollider>();
    GameObject* crate = GameObject::Create("crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    engine->Tick(0.02f);
    engine.reset();  // its objects go first and leave the physics world empty
    EXPECT_EQ(physics.simulatedCount(), 0u);
}

}  // namespace
}  // namespace rs::test
