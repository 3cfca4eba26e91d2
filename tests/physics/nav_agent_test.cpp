/*
 * Runs navigation agents inside a real engine and checks where they stand, how fast they move and
 * what they report after a counted number of frames. The fixture registers its navigation system
 * with the engine, builds a small arena from surface and obstacle components, and then steps time
 * by hand. Agents are placed when their component is added, take orders through SetDestination,
 * and walk only while frames are ticked. The order of steps within a test therefore matters: mesh
 * first, then agents, then orders, then frames. The last tests swap crowd settings, load
 * registered scenes and read the log when there is no mesh.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "support/DevLogLines.h"

namespace rs::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Leaves height out, so small differences in y between an agent and its goal do not count as
// distance. Points (0, 0, 0) and (3, 5, 4) are 5 apart here.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A 40 x 40 floor at height 0 and, when asked, a wall across the middle from x = -8 to 8 at z = 0.
class NavTest : public ::testing::Test {
protected:
    NavTest() { engine.AddSystem(&nav); }

    void BuildArena(bool withWall = true) {
        auto* floor = GameObject::Create("floor")->AddComponent<NavMeshSurface>();
        // The box is 1 thick and centred at -0.5, which puts its walkable top at height 0. It
        // reaches 20 out from the origin on x and z.
        floor->center = {0, -0.5f, 0};
        floor->size = {40, 1, 40};
        if (withWall) {
            auto* wall = GameObject::Create("wall")->AddComponent<NavMeshObstacle>();
            wall->transform()->SetPosition({0, 1, 0});
            wall->size = {16, 2, 1};
        }
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(nav.BuildNavMesh());
    }

    NavMeshAgent* Agent(const glm::vec3& at, const std::string& name = "agent") {
        GameObject* object = GameObject::Create(name);
        // The position is set before the component is added because tests ask isOnNavMesh and give
        // orders straight after this call, without a frame between. Added first, the agent would
        // be placed at the object's default position.
        object->transform()->SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }

    // Runs frames until the agent is within reach of goal or the time runs out; returns the frames used.
    int RunUntilNear(NavMeshAgent* agent, const glm::vec3& goal, float reach, int maxFrames,
                     std::vector<glm::vec3>* trail = nullptr) {
        for (int i = 0; i < maxFrames; ++i) {
            engine.Tick(kFrame);
            if (trail) {
                trail->push_back(agent->transform()->position());
            }
            if (Flat(agent->transform()->position(), goal) <= reach) {
                return i + 1;
            }
        }
        // Arriving on the very last frame gives this same number, so callers that need an arrival
        // check for a result less than maxFrames.
        return maxFrames;
    }

    NavigationSystem nav;  // declared first: it outlives the engine
    Engine engine;
};

TEST_F(NavTest, AgentWalksAroundTheWallToItsGoal) {
    struct Case {
        const char* name;
        float radius;
        float stoppingDistance;
        float crowdInterval;
    };
    for (const Case& c :
         {Case{"small, no stopping distance", 0.5f, 0.0f, 0.0f},
          Case{"small, stops 2 short", 0.5f, 2.0f, 0.0f}, Case{"wide agent", 1.0f, 0.0f, 0.0f},
          Case{"crowd steered at 30 Hz", 0.5f, 0.0f, 1.0f / 30.0f}}) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's floor, wall and agent, since BuildArena adds new ones each
        // time.
        engine.world().DestroyAll();
        NavCrowdSettings crowd;
        crowd.updateInterval = c.crowdInterval;
        // Settings go in before the arena and the agent exist, so the whole walk runs under them.
        nav.SetCrowdSettings(crowd);
        BuildArena();
        // The straight line from start to goal crosses z = 0 at x = 0, the middle of the wall, so
        // the agent has to go more than 8 to one side.
        const glm::vec3 start(1, 0, -6);
        const glm::vec3 goal(-1, 0, 6);
        NavMeshAgent* agent = Agent(start);
        agent->radius = c.radius;
        agent->stoppingDistance = c.stoppingDistance;
        ASSERT_TRUE(agent->isOnNavMesh());
        ASSERT_TRUE(agent->SetDestination(goal));

        std::vector<glm::vec3> trail;
        // The reach is a little wider than the stopping distance: 2.1 for the agent that stops 2
        // short, which would never come within 0.1 of the goal. The limit of 1200 frames is 20
        // seconds.
        RunUntilNear(agent, goal, c.stoppingDistance + 0.1f, 1200, &trail);
        Frames(120);  // let it settle

        const glm::vec3 end = agent->transform()->position();
        // For a stopping distance of 2 the agent must rest between 1.7 and 2.15 from the goal; for
        // 0 it must be within 0.15.
        EXPECT_LE(Flat(end, goal), c.stoppingDistance + 0.15f);
        if (c.stoppingDistance > 0) {
            EXPECT_GE(Flat(end, goal), c.stoppingDistance - 0.3f) << "comes to rest at the stopping distance";
        }
        EXPECT_NEAR(end.y, 0.0f, 0.05f) << "stands on the floor";
        EXPECT_LT(glm::length(agent->velocity()), 0.1f);
        // The limit on |z| is 0.75 for radius 0.5 and 1.0 for radius 1. Counting half the radius
        // leaves some slack for cutting close at the corners while still catching a centre that
        // enters the wall.
        for (const glm::vec3& p : trail) {
            // The wall spans |x| <= 8, |z| <= 0.5; the agent's centre keeps off it.
            const bool insideWall = std::abs(p.x) < 8.0f && std::abs(p.z) < 0.5f + c.radius * 0.5f;
            ASSERT_FALSE(insideWall) << "went through the wall at " << p.x << ", " << p.z;
        }
    }
}

TEST_F(NavTest, RemainingDistanceFollowsThePathAroundTheWall) {
    BuildArena();
    NavMeshAgent* agent = Agent({0, 0, -6});
    EXPECT_EQ(agent->remainingDistance(), 0.0f) << "no destination yet";
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    // An accepted order has no path yet. The distance reads infinity meanwhile, so code that waits
    // for a small remaining distance does not take a fresh order for an arrival. Two frames of
    // 1/60 s make up one crowd update of 1/30 s.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    Frames(2);  // the crowd steers at 30 Hz
    ASSERT_TRUE(agent->hasPath());
    // Straight through would be 12; around an end of the wall it is about 2 x sqrt(8.5^2 + 6^2).
    EXPECT_GT(agent->remainingDistance(), 19.0f);
    // The estimate comes to 2 x 10.4 = 20.8, and the bounds of 19 and 23 leave room for the
    // clearance and the mesh's rounding while ruling out the straight 12.
    EXPECT_LT(agent->remainingDistance(), 23.0f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavTest, AgentHandedOutAtANewPlaceStartsThere) {
    // The three orders in which pooling code may show and move an object. They differ in whether
    // the agent is placed on the mesh at the new spot or first at the old one.
    enum class HandOut { MovedWhileHidden, MovedAfterShowing, WarpedAfterShowing };
    struct Case {
        const char* name;
        HandOut how;
    };
    for (const Case& c : {Case{"moved while in the pool", HandOut::MovedWhileHidden},
                          Case{"moved by code after showing", HandOut::MovedAfterShowing},
                          Case{"warped after showing", HandOut::WarpedAfterShowing}}) {
        SCOPED_TRACE(c.name);
        engine.world().DestroyAll();
        BuildArena();
        NavMeshAgent* agent = Agent({-10, 0, -10});
        // This order is left standing when the object is hidden, so a destination carried over
        // into the next life would show up as movement below.
        ASSERT_TRUE(agent->SetDestination({-10, 0, 10}));
        Frames(60);

        GameObject* object = agent->gameObject();
        object->SetActive(false);  // back to the pool
        EXPECT_FALSE(agent->isOnNavMesh());
        Frames(5);
        const glm::vec3 place(12, 0, 5);
        switch (c.how) {
            case HandOut::MovedWhileHidden:
                object->transform()->SetPosition(place);
                object->SetActive(true);
                break;
            case HandOut::MovedAfterShowing:
                // Showing first puts the agent back on the mesh at its old place. The move that
                // follows goes through the transform alone, so the navigation system has to notice
                // it in the next frame instead of writing the old position back.
                object->SetActive(true);
                object->transform()->SetPosition(place);
                break;
            case HandOut::WarpedAfterShowing:
                object->SetActive(true);
                EXPECT_TRUE(agent->Warp(place));
                break;
        }
        Frames(1);
        EXPECT_LT(Flat(agent->transform()->position(), place), 0.05f) << "starts where it was handed out";
        EXPECT_FALSE(agent->hasPath()) << "the last life's destination is gone";
        // One frame proves the placement; half a second more shows that no old path or velocity
        // pulls the agent away.
        Frames(30);
        EXPECT_LT(Flat(agent->transform()->position(), place), 0.05f) << "and stays there";

        const glm::vec3 goal(12, 0, 12);
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_LT(RunUntilNear(agent, goal, 0.2f, 600), 600) << "walks from the new place";
    }
}

TEST_F(NavTest, WarpOffTheMeshFailsAndLeavesTheAgent) {
    BuildArena();
    NavMeshAgent* agent = Agent({5, 0, 5});
    Frames(1);
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_LT(Flat(agent->transform()->position(), {5, 0, 5}), 0.05f);
    // The wall's near face is at z = 0.5, so a result beyond 0.9 shows that the point found keeps
    // clearance from the wall and is not merely on its surface. The transform is read without a
    // frame between, so Warp has to move it at once.
    EXPECT_TRUE(agent->Warp({0, 0, 0.2f})) << "inside the wall: nearest free point";
    EXPECT_GT(std::abs(agent->transform()->position().z), 0.9f);
}

TEST_F(NavTest, AgentsStandStillAtTimeScaleZero) {
    BuildArena(false);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        agents.push_back(Agent({-10.0f + i * 2.0f, 0, -10}, "agent" + std::to_string(i)));
        ASSERT_TRUE(agents.back()->SetDestination({0, 0, 10}));
    }
    Frames(30);
    std::vector<glm::vec3> before;
    for (NavMeshAgent* a : agents) {
        before.push_back(a->transform()->position());
        EXPECT_GT(glm::length(a->velocity()), 0.5f) << "moving before the pause";
    }
    // Only EXPECT checks stand between here and the return to 1, so a failed one still lets the
    // test restore the scale.
    Time::SetTimeScale(0);
    Frames(120);
    for (size_t i = 0; i < agents.size(); ++i) {
        // Compared exactly, with no tolerance: a paused frame must not change the position even by
        // rounding.
        EXPECT_EQ(agents[i]->transform()->position(), before[i]);
        agents[i]->SetDestination({10, 0, 10});  // orders taken while paused move nothing either
    }
    Frames(30);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_EQ(agents[i]->transform()->position(), before[i]);
    }
    Time::SetTimeScale(1);
    Frames(30);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_GT(Flat(agents[i]->transform()->position(), before[i]), 0.5f) << "moves again";
    }
}

TEST_F(NavTest, StoppedAgentKeepsItsPathAndResumes) {
    BuildArena(false);
    NavMeshAgent* agent = Agent({0, 0, -10});
    const glm::vec3 goal(0, 0, 10);
    ASSERT_TRUE(agent->SetDestination(goal));
    Frames(60);
    agent->SetIsStopped(true);
    // One and a half seconds for braking. The position is taken after that, so the next check
    // measures drift at rest and not the braking distance.
    Frames(90);
    const glm::vec3 held = agent->transform()->position();
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    Frames(60);
    EXPECT_LT(Flat(agent->transform()->position(), held), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    // No new SetDestination follows; arriving proves that the stop kept the old order.
    agent->SetIsStopped(false);
    EXPECT_LT(RunUntilNear(agent, goal, 0.2f, 600), 600);
}

TEST_F(NavTest, AgentTurnsTowardItsMotionAtItsAngularSpeed) {
    BuildArena(false);
    NavMeshAgent* agent = Agent({0, 0, 0});
    agent->angularSpeed = 90;
    agent->acceleration = 100;  // at full speed at once, so it heads +X from the first frame
    ASSERT_TRUE(agent->SetDestination({15, 0, 0}));
    // 30 frames x 1/60 s x 90 degrees per second = 45 degrees. The goal, 15 away, keeps the
    // heading constant throughout.
    Frames(31);  // 30 turning frames after the path is found
    const float yaw = agent->transform()->yaw();
    EXPECT_NEAR(yaw, 45.0f, 3.0f) << "half a second at 90 degrees per second";
    // The other 45 degrees need 30 frames; twice that also shows that the turn ends at the heading
    // and does not overshoot.
    Frames(60);
    EXPECT_NEAR(agent->transform()->yaw(), 90.0f, 0.5f) << "facing +X, its heading";
}

TEST_F(NavTest, DisabledAgentLeavesTheMeshAndTakesNoOrders) {
    BuildArena(false);
    NavMeshAgent* agent = Agent({0, 0, 0});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    Frames(30);
    EXPECT_LT(Flat(agent->transform()->position(), {0, 0, 0}), 1e-4f);
    // Enabling places the agent again at once, as the checks below run before any frame.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({5, 0, 5}));
}

TEST_F(NavTest, AgentFarFromTheMeshWaitsOffIt) {
    BuildArena(false);
    // The floor ends at 20, so this is 80 beyond it on both axes, too far to be pulled onto the
    // nearest edge.
    NavMeshAgent* agent = Agent({100, 0, 100});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    Frames(5);
    EXPECT_EQ(agent->transform()->position(), glm::vec3(100, 0, 100));
    // Neither enabled again nor warped: a frame alone must retry the placement from the object's
    // new position.
    agent->transform()->SetPosition({3, 0, 3});
    Frames(1);
    EXPECT_TRUE(agent->isOnNavMesh()) << "placed once its object is moved onto the mesh";
}

TEST_F(NavTest, CrowdGrowsPastItsInitialCapacity) {
    NavCrowdSettings small;
    // Ten agents need more than twice this capacity. All of them are placed and given orders
    // before the first frame, so the crowd has to grow without losing agents or orders it already
    // holds.
    small.initialCapacity = 4;
    nav.SetCrowdSettings(small);
    BuildArena(false);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        agents.push_back(Agent({-9.0f + i * 2.0f, 0, -10}, "agent" + std::to_string(i)));
        ASSERT_TRUE(agents.back()->SetDestination({-9.0f + i * 2.0f, 0, 10}));
    }
    EXPECT_EQ(nav.placedAgentCount(), 10);
    Frames(600);
    for (NavMeshAgent* a : agents) {
        EXPECT_GT(a->transform()->position().z, 9.0f) << a->gameObject()->name() << " arrived";
    }
}

TEST_F(NavTest, NewCrowdSettingsKeepAgentsWalking) {
    BuildArena(false);
    NavMeshAgent* agent = Agent({0, 0, -10});
    const glm::vec3 goal(0, 0, 10);
    ASSERT_TRUE(agent->SetDestination(goal));
    Frames(60);
    const glm::vec3 before = agent->transform()->position();
    NavCrowdSettings finer;
    finer.avoidanceDivisions = 7;
    finer.avoidanceDepth = 5;
    finer.updateInterval = 0;
    // Here the settings change under a walking agent, so position, velocity and destination all
    // have to survive. The limit of 0.2 in one frame equals 12 units per second, which allows
    // normal walking but not a jump.
    nav.SetCrowdSettings(finer);
    Frames(1);
    EXPECT_LT(Flat(agent->transform()->position(), before), 0.2f) << "no jump";
    EXPECT_GT(glm::length(agent->velocity()), 1.0f) << "keeps its speed";
    EXPECT_LT(RunUntilNear(agent, goal, 0.2f, 600), 600) << "and its destination";
}

TEST_F(NavTest, SceneLoadBuildsTheMeshAndPlacesTheAgents) {
    // Static, so the name is registered once per process even if the test is repeated. The
    // function runs at the load, not here.
    static const SceneRegistration scene("NavTestArena", [] {
        auto* floor = GameObject::Create("floor")->AddComponent<NavMeshSurface>();
        floor->center = {0, -0.5f, 0};
        floor->size = {20, 1, 20};
        GameObject* enemy = GameObject::Create("enemy");
        enemy->transform()->SetPosition({2, 0, 2});
        enemy->AddComponent<NavMeshAgent>();
    });
    // Nothing here calls BuildNavMesh or ticks a frame: the load itself must build the mesh and
    // then place the agent, which was added before any mesh existed.
    ASSERT_TRUE(engine.LoadSceneNow("NavTestArena"));
    ASSERT_NE(nav.navMesh(), nullptr);
    auto* agent = engine.world().FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-5, 0, -5}));
}

TEST_F(NavTest, NothingWalkableBuildsNoMesh) {
    GameObject::Create("wall")->AddComponent<NavMeshObstacle>();
    const DevLogLines log(true);
    EXPECT_FALSE(nav.BuildNavMesh());
    EXPECT_EQ(log.Count("error navigation mesh not built: no active NavMeshSurface"), 1)
        << log.lines().size();
    EXPECT_EQ(nav.navMesh(), nullptr);
    NavMeshAgent* agent = Agent({0, 0, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    // No check follows: the point is that frames with an agent and no mesh run through to the end.
    Frames(3);
}

// A scene without a surface is quiet until an agent in it needs the mesh: then one error line names
// the scene, however many agents come.
TEST_F(NavTest, AgentsInASceneWithoutASurfaceAreOneErrorNamingTheScene) {
    static const SceneRegistration bare("NavTestBare", [] { GameObject::Create("prop"); });
    const DevLogLines log(true);
    ASSERT_TRUE(engine.LoadSceneNow("NavTestBare"));
    EXPECT_EQ(log.Count("error "), 0) << "no agent, nothing wanted";
    Agent({0, 0, 0}, "first");
    Agent({2, 0, 0}, "second");
    Frames(3);
    // The broad count allows one error in all, and the exact text below shows which one it is. It
    // names 'first', the agent that needed the mesh earliest; 'second' adds nothing.
    EXPECT_EQ(log.Count("error "), 1);
    EXPECT_EQ(
        log.Count("error navigation agent on 'first' cannot move: no navigation mesh (scene 'NavTestBare' "
                  "declares no active NavMeshSurface)"),
        1);
}

}  // namespace
}  // namespace rs::test
