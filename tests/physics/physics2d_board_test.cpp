/*
 * Drops balls and boxes onto a 2D physics board inside a real engine and checks where they come to
 * rest and which contact notifications arrive, in what order. A board is an object with a
 * PhysicsWorld2D, and bodies and colliders join it by being parented below it, so positions are
 * read in the board's own frame. Small listener components write to a log shared by the whole
 * fixture, or destroy and create objects from inside a notification, which is the hardest case for
 * the world to handle. Changes to collider fields take effect when frames are ticked, so tests
 * edit, tick and then check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/ContactReceiver2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using Log = std::vector<std::string>;

// Writes "label:enter|exit|hit|left:other" for every notification of its object.
class ContactLog : public Component, public ContactReceiver2D {
    RS_COMPONENT(ContactLog, Component)
public:
    std::string label;
    // Not owned. It must be set before the first notification, because Note uses it without a
    // check; Listen does so right after adding the component.
    Log* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("hit", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("left", *c.collider); }

private:
    // A strip that a ball enters writes "strip:enter:ball": the listener's own label first, then
    // the name of the other object.
    void Note(const char* what, const Collider2D& other) {
        log->push_back(label + ":" + what + ":" + other.gameObject()->name());
    }
};

// Marks the balls of the board.
class Ball : public Component {
    // Carries no data: Slot and Doubler look for it to tell balls from other colliders. A copy
    // made by Instantiate has it too, which is why a twin also counts in a slot.
    RS_COMPONENT(Ball, Component)
};

// A landing slot: counts each ball that enters and destroys it.
class Slot : public Component, public ContactReceiver2D {
    RS_COMPONENT(Slot, Component)
public:
    int hits = 0;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.GetComponent<Ball>()) {
            ++hits;
            // Destruction waits for the end of the frame, and nothing here guards against a second
            // call for the same ball. The count is right only if the world stops reporting a ball
            // once it is marked for destruction.
            Destroy(other.gameObject());
        }
    }
};

// A doubling circle: the first ball through it gets a twin at the circle's centre; then it is gone.
class Doubler : public Component, public ContactReceiver2D {
    RS_COMPONENT(Doubler, Component)
public:
    // Has to lie below the board, so that the twin joins the same physics world as the ball it was
    // copied from.
    Transform* parentForCopies = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (!other.GetComponent<Ball>()) {
            return;
        }
        // The twin is created at the circle's centre, inside a circle that stays in the scene
        // until the frame ends. If the twin or the first ball were reported again before then, a
        // third ball would appear.
        GameObject* twin =
            Instantiate(other.gameObject(), transform()->position(), glm::quat(1, 0, 0, 0), parentForCopies);
        twin->SetName("twin");
        Destroy(gameObject());
    }
};

// Keeps the last collision it was told of.
class LastCollision : public Component, public ContactReceiver2D {
    RS_COMPONENT(LastCollision, Component)
public:
    Collision2D last;
    int count = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Copied, because the test reads it long after the notification has returned. A later
        // contact overwrites it, so count tells whether it is still the first one.
        last = c;
        ++count;
    }
};

// Owns the engine and one board at a time. The helpers build objects below that board, so a test
// gives and reads coordinates in board terms wherever the board stands in the world.
class Board2DTest : public ::testing::Test {
protected:
    Board2DTest() { NewBoard(); }

    // Discards every object and starts an empty board, for each case of a table.
    void NewBoard() {
        // Pointers to objects of the previous board are dead after this. The log is not cleared
        // here, so tables of cases that listen clear it themselves.
        engine.world().DestroyAll();
        board = GameObject::Create("board");
        world = board->AddComponent<PhysicsWorld2D>();
    }

    GameObject* Child(const std::string& name, const glm::vec2& at, GameObject* parent = nullptr) {
        // Without a parent the object goes directly below the board; the position is local to
        // whichever parent is used.
        GameObject* object = GameObject::Create(name, (parent ? parent : board)->transform());
        object->transform()->SetLocalPosition({at, 0.0f});
        return object;
    }

    GameObject* DropBall(const glm::vec2& at, float restitution = 0.0f, const std::string& name = "ball") {
        GameObject* ball = Child(name, at);
        auto* shape = ball->AddComponent<CircleCollider2D>();
        // With this radius a ball at rest has its centre 0.25 above the floor, the height most
        // tests expect.
        shape->radius = 0.25f;
        shape->restitution = restitution;
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<Ball>();
        return ball;
    }

    GameObject* FloorBox(float top = 0.0f) {
        // The box is 1 high, so its centre lies half a unit below the requested top: a top of -0.5
        // gives a centre at -1 and a box from -1.5 to -0.5.
        GameObject* floor = Child("floor", {0, top - 0.5f});
        floor->AddComponent<BoxCollider2D>()->size = {20, 1};
        return floor;
    }

    ContactLog* Listen(GameObject* object, const std::string& label) {
        auto* listener = object->AddComponent<ContactLog>();
        listener->label = label;
        // All listeners share one log, so the order between different objects is recorded as well
        // as the order within each.
        listener->log = &log;
        return listener;
    }

    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, where plain truncation could lose one if the
        // product falls just short of a whole number. 0.05 s gives 3 frames and 0.5 s gives 30.
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    // Local to the direct parent. For a ball hanging below another object this is not its place on
    // the board, so such tests read the world position.
    glm::vec2 At(GameObject* object) const { return glm::vec2(object->transform()->localPosition()); }

    Engine engine;
    GameObject* board = nullptr;
    PhysicsWorld2D* world = nullptr;
    Log log;
};

TEST_F(Board2DTest, BallComesToRestOnEveryKindOfFloor) {
    enum class Kind { Box, Edge, Polygon, KinematicBox };
    struct Case {
        const char* name;
        Kind kind;
    };
    for (const Case& c : {Case{"box", Kind::Box}, Case{"edge", Kind::Edge}, Case{"polygon", Kind::Polygon},
                          Case{"kinematic box", Kind::KinematicBox}}) {
        SCOPED_TRACE(c.name);
        NewBoard();
        // The edge and the polygon have their top at y = 0 of their own points and stay here; the
        // box kinds are moved down by half their height so that the top is at 0 for all four.
        GameObject* floor = Child("floor", {0, 0});
        switch (c.kind) {
            case Kind::Box:
            case Kind::KinematicBox:
                floor->transform()->SetLocalPosition({0, -0.5f, 0});
                floor->AddComponent<BoxCollider2D>()->size = {20, 1};
                if (c.kind == Kind::KinematicBox) {
                    floor->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
                }
                break;
            case Kind::Edge:
                floor->AddComponent<EdgeCollider2D>()->points = {{-10, 0}, {-2, 0}, {2, 0}, {10, 0}};
                break;
            case Kind::Polygon:
                floor->AddComponent<PolygonCollider2D>()->points = {{-10, -1}, {10, -1}, {10, 0}, {-10, 0}};
                break;
        }
        GameObject* ball = DropBall({0.3f, 3});
        Seconds(3);
        EXPECT_NEAR(At(ball).y, 0.25f, 0.03f) << "rests on the floor's top";
        EXPECT_NEAR(At(ball).x, 0.3f, 0.05f);
        EXPECT_LT(glm::length(ball->GetComponent<Rigidbody2D>()->velocity()), 0.05f);
        // Checks that the floor was not pushed down or pulled by gravity, which matters most for
        // the kinematic box, the one floor that has a body.
        EXPECT_NEAR(At(floor).y, c.kind == Kind::Edge || c.kind == Kind::Polygon ? 0.0f : -0.5f, 1e-5f)
            << "the floor stays";
    }
}

TEST_F(Board2DTest, RestitutionSetsTheBounce) {
    struct Case {
        const char* name;
        float restitution;
        float minApex;
        float maxApex;
    };
    // Dropped from 2 above the floor; an ideal bounce would rise to restitution^2 of that.
    for (const Case& c : {Case{"dead", 0.0f, 0.0f, 0.02f}, Case{"lively", 0.8f, 0.5f, 1.3f}}) {
        SCOPED_TRACE(c.name);
        NewBoard();
        FloorBox();
        // The centre starts at 2.25 and the radius is 0.25, so the gap is 2. With restitution 0.8
        // the ideal rise is 0.64 x 2 = 1.28, just under the limit of 1.3; the lower bound of 0.5
        // allows for losses.
        GameObject* ball = DropBall({0, 2.25f}, c.restitution);
        float apex = 0;
        bool landed = false;
        for (int i = 0; i < 180; ++i) {
            engine.Tick(1.0f / 60.0f);
            const float height = At(ball).y - 0.25f;
            // Heights count only after the first touch, otherwise the starting height of 2 would
            // be taken for the apex.
            landed = landed || height < 0.05f;
            if (landed) {
                apex = std::max(apex, height);
            }
        }
        // Needed for the dead ball: its apex of 0 would also pass if it had never reached the
        // floor.
        EXPECT_TRUE(landed);
        EXPECT_GE(apex, c.minApex);
        EXPECT_LE(apex, c.maxApex);
    }
}

TEST_F(Board2DTest, FrictionSlowsASlidingBox) {
    struct Case {
        const char* name;
        float friction;
        float minTravel;
        float maxTravel;
    };
    for (const Case& c : {Case{"ice", 0.0f, 5.5f, 6.5f}, Case{"rough", 1.0f, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        NewBoard();
        // Floor and box get the same friction, so the pair has the case's value whether the two
        // are averaged, multiplied or the larger one is taken, as both values used are 0 and 1.
        FloorBox()->GetComponent<BoxCollider2D>()->friction = c.friction;
        // Half the box's height above the floor, so it slides from the first step without falling
        // first. Without friction it covers 3 x 2 = 6 units in the two seconds.
        GameObject* box = Child("box", {-5, 0.25f});
        box->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        box->GetComponent<BoxCollider2D>()->friction = c.friction;
        auto* body = box->AddComponent<Rigidbody2D>();
        body->SetVelocity({3, 0});
        Seconds(2);
        const float travel = At(box).x + 5.0f;
        EXPECT_GE(travel, c.minTravel);
        EXPECT_LE(travel, c.maxTravel);
    }
}

// Frames of 0.1 s hold five physics steps, so a destroyed ball or circle stays in the scene for
// several steps before the frame ends: it must not report or double again in them.
struct FramePace {
    const char* name;
    // Seconds of game time per tick. Loops divide the test's length by it, so 2 s is 120 short
    // frames or 20 long ones.
    float frame;
};
const FramePace kPaces[] = {{"60 frames a second", 1.0f / 60.0f}, {"10 frames a second", 0.1f}};

TEST_F(Board2DTest, SlotDestroysTheBallFromItsNotification) {
    for (const FramePace& pace : kPaces) {
        SCOPED_TRACE(pace.name);
        NewBoard();
        GameObject* slot = Child("slot", {0, 0});
        slot->AddComponent<BoxCollider2D>()->isTrigger = true;
        slot->GetComponent<BoxCollider2D>()->size = {4, 1};
        auto* counter = slot->AddComponent<Slot>();
        FloorBox(-0.5f);  // under the slot, so a ball that survived would stay inside it
        // A Ref turns false once its object is destroyed, so it can still be asked afterwards,
        // when a plain pointer would dangle.
        const Ref<GameObject> ball(DropBall({0, 3}));
        for (int i = 0; i < static_cast<int>(2.0f / pace.frame); ++i) {
            engine.Tick(pace.frame);
        }
        EXPECT_EQ(counter->hits, 1);
        EXPECT_FALSE(ball) << "destroyed at the end of the frame it landed in";
        // The ball was the one object with a Rigidbody2D, so zero shows that its body left the
        // world together with the object.
        EXPECT_EQ(world->bodyCount(), 0);
    }
}

TEST_F(Board2DTest, DoublerCreatesABallFromItsNotificationAndBothLand) {
    for (const FramePace& pace : kPaces) {
        SCOPED_TRACE(pace.name);
        NewBoard();
        GameObject* slot = Child("slot", {0, 0});
        slot->AddComponent<BoxCollider2D>()->isTrigger = true;
        slot->GetComponent<BoxCollider2D>()->size = {8, 1};
        auto* counter = slot->AddComponent<Slot>();
        GameObject* doubler = Child("doubler", {0, 2});
        doubler->AddComponent<CircleCollider2D>()->isTrigger = true;
        // The twin is made in the middle of a physics step, and has to join the world and fall
        // like any other ball.
        doubler->AddComponent<Doubler>()->parentForCopies = board->transform();
        const Ref<GameObject> watchedDoubler(doubler);
        // Off centre by 0.1 so that the ball and its twin, created at x = 0, do not sit on the
        // same vertical line. The slot is 8 wide to catch both if they push each other aside.
        DropBall({0.1f, 4});
        for (int i = 0; i < static_cast<int>(3.0f / pace.frame); ++i) {
            engine.Tick(pace.frame);
        }
        EXPECT_FALSE(watchedDoubler) << "a doubler works once";
        // One would mean the twin was lost or not counted, three that the circle doubled again
        // before it was gone.
        EXPECT_EQ(counter->hits, 2) << "the ball and its twin";
        EXPECT_EQ(world->bodyCount(), 0);
    }
}

TEST_F(Board2DTest, BeginAndEndArriveInOrderToBothSides) {
    // The strip spans y from 0.75 to 1.25. A ball of radius 0.25 leaves it when its centre sinks
    // below 0.5 and touches the floor at 0.25, so the exit has to come before the hit.
    GameObject* strip = Child("strip", {0, 1});
    strip->AddComponent<BoxCollider2D>()->isTrigger = true;
    strip->GetComponent<BoxCollider2D>()->size = {4, 0.5f};
    Listen(strip, "strip");
    GameObject* floor = Child("floor", {0, 0});
    floor->AddComponent<EdgeCollider2D>()->points = {{-5, 0}, {-0.1f, 0}, {0.1f, 0}, {5, 0}};
    Listen(floor, "floor");
    GameObject* ball = DropBall({0, 3});
    Listen(ball, "ball");
    Seconds(3);
    // The side made first hears first; the floor's several segments make one contact.
    EXPECT_EQ(log, (Log{"strip:enter:ball", "ball:enter:strip", "strip:exit:ball", "ball:exit:strip",
                        "floor:hit:ball", "ball:hit:floor"}));
    log.clear();
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 6});  // jump off the floor, back up through the strip
    Seconds(0.5f);
    ASSERT_GE(log.size(), 4u);
    // Only the first four are compared, because within the half second the ball may already have
    // left the strip again.
    EXPECT_EQ(Log(log.begin(), log.begin() + 4),
              (Log{"floor:left:ball", "ball:left:floor", "strip:enter:ball", "ball:enter:strip"}));
}

TEST_F(Board2DTest, CollisionReportsWhereAndFromWhichSide) {
    FloorBox();
    auto* seen = DropBall({1, 2})->AddComponent<LastCollision>();
    Seconds(2);
    // With restitution 0 the ball does not bounce off and land again, so there is just one
    // beginning of contact.
    ASSERT_EQ(seen->count, 1);
    EXPECT_EQ(seen->last.gameObject->name(), "floor");
    EXPECT_EQ(seen->last.rigidbody, nullptr) << "the floor is static";
    EXPECT_NEAR(seen->last.point.x, 1.0f, 0.05f);
    EXPECT_NEAR(seen->last.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(seen->last.normal.y, 1.0f, 1e-3f) << "pushed up, away from the floor";
    // The velocity is the other side's minus the ball's own: the floor's 0 minus a negative fall
    // speed gives a positive y.
    EXPECT_GT(seen->last.relativeVelocity.y, 5.0f) << "seen from the falling ball the floor rushes up";
}

TEST_F(Board2DTest, NothingMovesOrReportsAtTimeScaleZero) {
    GameObject* strip = Child("strip", {0, 1});
    strip->AddComponent<BoxCollider2D>()->isTrigger = true;
    strip->GetComponent<BoxCollider2D>()->size = {4, 0.5f};
    Listen(strip, "strip");
    // The ball's lower edge starts at 1.35 and the strip's top is at 1.25, so the gap is 0.1.
    // Paused so close above the strip, it would soon enter if any step still ran.
    GameObject* ball = DropBall({0, 1.6f});
    Seconds(0.1f);
    const glm::vec2 before = At(ball);
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(At(ball), before);
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    Seconds(1);
    // After the pause both events arrive once, so the paused time was neither made up in a burst
    // nor lost the contact.
    EXPECT_EQ(log, (Log{"strip:enter:ball", "strip:exit:ball"}));
}

TEST_F(Board2DTest, UnsimulatedBallRidesItsHolderAndFallsFromWhereItWasReleased) {
    GameObject* holder = Child("holder", {0, 4});
    GameObject* ball = DropBall({0, 0});
    // False keeps the local position of (0, 0), so the ball jumps to the holder at y = 4; the
    // release below passes true to keep the world position instead.
    ball->transform()->SetParent(holder->transform(), false);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    FloorBox();
    Seconds(0.5f);
    EXPECT_NEAR(ball->transform()->position().y, 4.0f, 1e-4f) << "hangs in the holder";
    holder->transform()->SetLocalPosition({2.5f, 4, 0});
    Seconds(0.5f);
    EXPECT_NEAR(ball->transform()->position().x, 2.5f, 1e-4f) << "sweeps with the holder";
    // Reparented before simulation is switched on, so the body starts to fall in the board's frame
    // and from the place where it was hanging.
    ball->transform()->SetParent(board->transform(), true);
    body->SetSimulated(true);
    Seconds(2);
    // The holder's jump of 2.5 happened while the ball was not simulated and must not turn into
    // sideways speed.
    EXPECT_NEAR(At(ball).x, 2.5f, 0.05f) << "fell straight down from the release point";
    EXPECT_NEAR(At(ball).y, 0.25f, 0.03f);
}

TEST_F(Board2DTest, CopiesOfAnUnsimulatedBallWaitUntilSwitchedOn) {
    FloorBox();
    GameObject* original = DropBall({0, 3});
    // Switched off before copying, so the copy has to take over the state as well as the
    // components.
    original->GetComponent<Rigidbody2D>()->SetSimulated(false);
    GameObject* copy = Instantiate(original, board->transform());
    copy->transform()->SetLocalPosition({2, 3, 0});
    Seconds(0.5f);
    EXPECT_NEAR(At(copy).y, 3.0f, 1e-4f) << "the copy starts unsimulated too";
    copy->GetComponent<Rigidbody2D>()->SetSimulated(true);
    Seconds(2);
    EXPECT_NEAR(At(copy).y, 0.25f, 0.03f);
    // Switching on the copy must leave the original hanging, so the two do not share the state.
    EXPECT_NEAR(At(original).y, 3.0f, 1e-4f);
}

TEST_F(Board2DTest, KinematicBodyMovesByItsVelocityOnly) {
    GameObject* paddle = Child("paddle", {0, 5});
    paddle->AddComponent<BoxCollider2D>();
    auto* body = paddle->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({2, 0});
    Seconds(1);
    // 2 units per second for one second. There is nothing on the board to run into, so velocity
    // alone explains the travel.
    EXPECT_NEAR(At(paddle).x, 2.0f, 0.05f);
    EXPECT_NEAR(At(paddle).y, 5.0f, 1e-4f) << "gravity leaves it alone";
}

TEST_F(Board2DTest, BoardGravityFollowsTheBoardsOwnFrame) {
    board->transform()->SetPosition({100, 50, 3});
    board->transform()->SetRotation(Math::AngleAxis(90, {0, 0, 1}));  // the board's down is world +X
    FloorBox();
    GameObject* ball = DropBall({0, 2});
    Seconds(2);
    EXPECT_NEAR(At(ball).y, 0.25f, 0.03f) << "rests on the floor in board terms";
    const glm::vec3 worldAt = ball->transform()->position();
    // The turn by 90 degrees maps board (x, y) to world (-y, x), so a ball resting at y = 0.25 in
    // the board lies 0.25 to the -X side of the board's origin at 100.
    EXPECT_NEAR(worldAt.x, 100.0f - 0.25f, 0.03f);
    EXPECT_NEAR(worldAt.z, 3.0f, 1e-4f);
}

TEST_F(Board2DTest, MovingTheWholeBoardDisturbsNothingOnIt) {
    // The zone spans y from 0 to 1, so the ball starts overlapping its upper edge and comes to
    // rest inside it. That leaves one enter and no exit.
    GameObject* zone = Child("zone", {0, 0.5f});
    zone->AddComponent<BoxCollider2D>()->isTrigger = true;
    zone->GetComponent<BoxCollider2D>()->size = {4, 1};
    Listen(zone, "zone");
    FloorBox();
    GameObject* ball = DropBall({0, 1});
    Seconds(1);
    ASSERT_EQ(log, (Log{"zone:enter:ball"}));
    // By the last frame the board has moved to (21.83, 6.49, 5) and turned by 76.7 degrees about
    // Y, out of the world's XY plane. The contacts survive only if they are worked out in board
    // coordinates.
    for (int i = 0; i < 60; ++i) {  // the board slides and turns in the world, as when it opens
        board->transform()->SetPosition({i * 0.37f, i * 0.11f, 5});
        board->transform()->SetRotation(Math::AngleAxis(i * 1.3f, {0, 1, 0}));
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(log, (Log{"zone:enter:ball"})) << "no contact began again";
    EXPECT_NEAR(At(ball).y, 0.25f, 0.03f);
}

TEST_F(Board2DTest, ColliderSwitchedBackOnReportsEnterAgain) {
    GameObject* zone = Child("zone", {0, 0});
    auto* shape = zone->AddComponent<BoxCollider2D>();
    shape->isTrigger = true;
    shape->size = {6, 6};
    Listen(zone, "zone");
    GameObject* ball = DropBall({0, 0});
    // Without gravity the ball stays in the middle of the zone, so every event here comes from the
    // collider being switched and not from movement.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Seconds(0.1f);
    EXPECT_EQ(log, (Log{"zone:enter:ball"}));
    // Switching off ends the contact without an exit line, so game code that pairs enter with exit
    // cannot count on one here.
    shape->SetEnabled(false);
    Seconds(0.1f);
    shape->SetEnabled(true);
    Seconds(0.1f);
    EXPECT_EQ(log, (Log{"zone:enter:ball", "zone:enter:ball"})) << "switching off ends silently";
    shape->SetEnabled(false);
    Seconds(2);  // long enough for the resting ball to fall asleep
    // A sleeping body is usually skipped when new pairs are sought; switching a collider on has to
    // find it all the same.
    shape->SetEnabled(true);
    Seconds(0.1f);
    EXPECT_EQ(log.size(), 3u) << "a sleeping ball is seen too";
}

TEST_F(Board2DTest, ZoneMovedByCodeOverARestingBallMeetsItOnce) {
    struct Case {
        const char* name;
        float turnPerStep;  // degrees
        float growPerStep;  // of its scale, which rebuilds its shape at every step
    };
    for (const Case& c :
         {Case{"slides", 0, 0}, Case{"slides and turns", 1.5f, 0}, Case{"slides and grows", 0, 0.002f}}) {
        SCOPED_TRACE(c.name);
        NewBoard();
        // NewBoard leaves the log as it is, and the exact comparison below would otherwise include
        // the previous case's lines.
        log.clear();
        GameObject* zone = Child("zone", {-1, 0});
        auto* shape = zone->AddComponent<BoxCollider2D>();
        shape->isTrigger = true;
        shape->size = {0.5f, 0.5f};
        Listen(zone, "zone");
        GameObject* ball = DropBall({0, 0});
        ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        Listen(ball, "ball");
        Seconds(1);  // the ball falls asleep where it lies
        for (int i = 1; i <= 200; ++i) {
            // Moves from x = -1 to 1 in steps of 0.01. With half sizes of 0.25 on both sides the
            // plain slide overlaps between about -0.5 and 0.5, roughly steps 50 to 150. The
            // turning case ends at 300 degrees and the growing one at scale 1.4, still clear of
            // the ball at x = 1.
            zone->transform()->SetLocalPosition({-1.0f + 0.01f * static_cast<float>(i), 0, 0});
            zone->transform()->SetLocalRotation(
                Math::AngleAxis(c.turnPerStep * static_cast<float>(i), {0, 0, 1}));
            zone->transform()->SetLocalScale(glm::vec3(1.0f + c.growPerStep * static_cast<float>(i)));
            engine.Tick(1.0f / 60.0f);
        }
        // Exactly one enter and one exit on each side: rebuilding the shape in the middle of the
        // overlap must not end and restart the contact, and the sleeping ball must be noticed by a
        // zone that is moved by code alone.
        EXPECT_EQ(log, (Log{"zone:enter:ball", "ball:enter:zone", "zone:exit:ball", "ball:exit:zone"}));
    }
}

TEST_F(Board2DTest, EditedZoneKeepsItsContactWhileItStillOverlaps) {
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "on a kinematic body" : "static");
        NewBoard();
        log.clear();
        GameObject* zone = Child("zone", {0, 0});
        auto* shape = zone->AddComponent<BoxCollider2D>();
        shape->isTrigger = true;
        shape->size = {2, 2};
        if (carried) {
            // Carried by a body of its own the zone may be rebuilt along a different path than a
            // static one, so both must give the same log.
            zone->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        }
        Listen(zone, "zone");
        DropBall({0, 0})->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        Seconds(0.1f);
        ASSERT_EQ(log, (Log{"zone:enter:ball"}));
        // Assigned as a plain field, with no call to announce it; the world has to find the change
        // itself at a following step and carry the running contact over to the new shape.
        shape->size = {3, 3};
        Seconds(0.1f);
        shape->friction = 0.9f;
        Seconds(0.1f);
        EXPECT_EQ(log, (Log{"zone:enter:ball"})) << "still inside after each edit";
        // At size 3 the shifted box spans x from 2.5 to 5.5, clear of the ball, which reaches to
        // 0.25. Unlike switching the collider off, this does report an exit.
        shape->offset = {4, 0};
        Seconds(0.1f);
        EXPECT_EQ(log, (Log{"zone:enter:ball", "zone:exit:ball"})) << "moved off the ball by its offset";
        shape->offset = {0, 0};
        Seconds(0.1f);
        EXPECT_EQ(log, (Log{"zone:enter:ball", "zone:exit:ball", "zone:enter:ball"}));
    }
}

TEST_F(Board2DTest, UnusableShapesTakeNoPart) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
    };
    for (const Case& c :
         {Case{"two points", {{0, 0}, {1, 0}}}, Case{"all in a line", {{0, 0}, {1, 0}, {2, 0}}},
          Case{"nine corners",
               {{1, 0},
                {0.77f, 0.64f},
                {0.17f, 0.98f},
                {-0.5f, 0.87f},
                {-0.94f, 0.34f},
                {-0.94f, -0.34f},
                {-0.5f, -0.87f},
                {0.17f, -0.98f},
                {0.77f, -0.64f}}}}) {
        SCOPED_TRACE(c.name);
        auto* polygon = Child(c.name, {0, 0})->AddComponent<PolygonCollider2D>();
        polygon->points = c.points;
        // Shapes are made while frames run, so hasShapes is asked only after a few of them.
        Seconds(0.05f);
        EXPECT_FALSE(polygon->hasShapes());
    }
    auto* flat = Child("flat box", {0, 0})->AddComponent<BoxCollider2D>();
    // Zero width leaves no area, as does a radius of 0 below. Both must be left out of the
    // simulation instead of failing in it.
    flat->size = {0, 1};
    auto* dot = Child("dot", {0, 0})->AddComponent<CircleCollider2D>();
    dot->radius = 0;
    auto* square = Child("square", {0, 0})->AddComponent<PolygonCollider2D>();
    // The counterpart that works: it shows that hasShapes can turn true here, so the refusals
    // above come from the shapes themselves.
    square->points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Seconds(0.05f);
    EXPECT_FALSE(flat->hasShapes());
    EXPECT_FALSE(dot->hasShapes());
    EXPECT_TRUE(square->hasShapes()) << "a changed outline is picked up at the next step";
}

}  // namespace
}  // namespace rs::test
