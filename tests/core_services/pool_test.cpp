/*
 * Checks an object pool: Spawn hands out a copy of a template, Unspawn or a timer takes it back,
 * and the pool reuses waiting copies before it creates more. A probe component on the template
 * counts the life-cycle steps of each copy in a global map keyed by the component's address, so a
 * test can follow one copy through several hand-outs. One table test runs the edge cases, each in
 * an emptied world with a fresh template. Several of them rely on the waiting list handing out its
 * oldest entry first.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/services/AudoDisable.h"
#include "core/services/ObjectPoolManager.h"
#include "core/services/UnspawnObject.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

namespace core_test {
namespace {

// Counts the steps of each copy separately and notes where its object stood when enabled.
struct StepCounts {
    int awake = 0;
    int enable = 0;
    int start = 0;
    glm::vec3 positionAtEnable{0.0f};
};
// Lives outside the probe so that the counts can be looked up by address without adding them to
// the component's fields; an address not seen yet starts at zero.
std::map<const void*, StepCounts> g_steps;

class PoolProbe : public rs::Component {
    RS_COMPONENT(PoolProbe, rs::Component)
public:
    int marker = 0;
    RS_FIELDS(RS_F(marker))

protected:
    void Awake() override { ++g_steps[this].awake; }
    void OnEnable() override {
        ++g_steps[this].enable;
        // Read inside the enable step, because the lifecycle test uses it to show that Spawn moves
        // the object before activating it. Each new hand-out overwrites the value.
        g_steps[this].positionAtEnable = transform()->position();
    }
    void Start() override { ++g_steps[this].start; }
};
RS_REGISTER_COMPONENT(PoolProbe);

// glm's quaternion constructor takes w first, so this is no rotation.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

class PoolTest : public EngineTest {
protected:
    // The map outlives a single test and a new probe may get the address of a destroyed one, so
    // old counts must go.
    void SetUp() override { g_steps.clear(); }

    // An inactive template, as templates loaded from data are.
    rs::GameObject* Template(const std::string& name = "shot") {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<PoolProbe>();
        return object;
    }
    // A pool's id is its index in poolList. Fetch the reference again after calls that may add or
    // clear pools instead of keeping it, since it points into that list.
    Pool& PoolOf(rs::GameObject* tmpl) {
        const int id = ObjectPoolManager::instance->GetPoolID(tmpl);
        EXPECT_GE(id, 0);
        return ObjectPoolManager::instance->poolList[static_cast<size_t>(id)];
    }
    static bool Lists(const std::deque<rs::Ref<rs::GameObject>>& list, const rs::GameObject* object) {
        // Exactly one entry is required: a duplicate in the list fails the check just as a missing
        // one does.
        return std::count(list.begin(), list.end(), object) == 1;
    }
};

TEST_F(PoolTest, LifecycleOfAPooledInstance) {
    rs::GameObject* tmpl = Template();
    tmpl->SetActive(true);  // an active template's copies run creation and enable once while pre-warming
    ObjectPoolManager::New(tmpl, 1);
    // With a single pre-warmed copy, this is the object both later hand-outs must return, so its
    // probe's counts cover its whole life.
    rs::GameObject* waiting = PoolOf(tmpl).inactiveList.front().get();
    const PoolProbe* probe = waiting->GetComponent<PoolProbe>();
    EXPECT_EQ(g_steps[probe].awake, 1);
    EXPECT_EQ(g_steps[probe].enable, 1);
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_EQ(waiting->transform()->parent(), ObjectPoolManager::GetOPMTransform());

    const glm::vec3 spawnAt{3, 0, 4};
    rs::GameObject* spawned = ObjectPoolManager::Spawn(tmpl, spawnAt, kIdentity);
    ASSERT_EQ(spawned, waiting);
    EXPECT_EQ(g_steps[probe].enable, 2) << "enabled again at the hand-out";
    EXPECT_EQ(g_steps[probe].positionAtEnable, spawnAt) << "the enable step already sees the spawn position";
    EXPECT_EQ(spawned->transform()->parent(), nullptr) << "handed-out instances are scene roots";
    // Gives the first-frame step its chance in this round, so that the count of 1 after the second
    // round shows that it was not repeated.
    Frames(2);
    ObjectPoolManager::Unspawn(spawned);
    ObjectPoolManager::Spawn(tmpl, glm::vec3(-1, 0, 0), kIdentity);
    Frames(2);
    EXPECT_EQ(g_steps[probe].awake, 1);
    EXPECT_EQ(g_steps[probe].enable, 3);
    EXPECT_EQ(g_steps[probe].start, 1) << "the first-frame step runs once in the instance's life";
    EXPECT_EQ(g_steps[probe].positionAtEnable, glm::vec3(-1, 0, 0));
}

TEST_F(PoolTest, ManagerIsCreatedByTheFirstRequestAndFollowsTheScene) {
    EXPECT_FALSE(ObjectPoolManager::instance);
    rs::GameObject* tmpl = Template();
    ObjectPoolManager::New(tmpl, 1);
    ASSERT_TRUE(ObjectPoolManager::instance);
    EXPECT_EQ(ObjectPoolManager::instance->gameObject()->name(), "ObjectPoolManager");
    rs::GameObject* second = rs::GameObject::Create("other");
    second->AddComponent<ObjectPoolManager>();
    EXPECT_NE(ObjectPoolManager::instance.get(), second->GetComponent<ObjectPoolManager>()) << "stays inert";
    engine.world().DestroyAll();
    EXPECT_FALSE(ObjectPoolManager::instance) << "the pool ends with its scene";
}

struct PoolCase {
    const char* name;
    std::function<void(rs::GameObject* tmpl)> run;
};

TEST_F(PoolTest, EdgeCases) {
    const std::vector<PoolCase> cases = {
        {"first spawn leaves one active and one waiting",
         [this](rs::GameObject* tmpl) {
             // A duration of -1 means no timed return. Without pre-warming, the first request
             // creates two copies and hands out one.
             ObjectPoolManager::Spawn(tmpl, -1);
             EXPECT_EQ(PoolOf(tmpl).activeList.size(), 1u);
             EXPECT_EQ(PoolOf(tmpl).inactiveList.size(), 1u);
         }},
        {"a full pool grows and keeps every instance",
         [this](rs::GameObject* tmpl) {
             std::vector<rs::GameObject*> out;
             // The third request finds no waiting copy, since the pool began with two, and creates
             // one more.
             for (int i = 0; i < 3; ++i) {
                 out.push_back(ObjectPoolManager::Spawn(tmpl, -1));
             }
             EXPECT_EQ(PoolOf(tmpl).GetTotalObjectCount(), 3);
             for (rs::GameObject* o : out) {
                 ObjectPoolManager::Unspawn(o);
             }
             EXPECT_EQ(PoolOf(tmpl).inactiveList.size(), 3u);
             EXPECT_TRUE(PoolOf(tmpl).activeList.empty());
         }},
        {"pre-warming fills up to the count, never beyond 1000",
         [this](rs::GameObject* tmpl) {
             ObjectPoolManager::New(tmpl, 3);
             ObjectPoolManager::New(tmpl, 5);
             EXPECT_EQ(PoolOf(tmpl).GetTotalObjectCount(), 5);
             ObjectPoolManager::New(tmpl, 2);
             EXPECT_EQ(PoolOf(tmpl).GetTotalObjectCount(), 5);
             rs::GameObject* big = Template("big");
             // A count above 1000 is not cut down to 1000: no copy is made at all. The id is 1
             // because the case's own template already holds index 0 in the emptied world.
             const int id = ObjectPoolManager::New(big, 1001);
             EXPECT_EQ(id, 1) << "the pool is still registered";
             EXPECT_EQ(PoolOf(big).GetTotalObjectCount(), 0);
         }},
        {"returning twice keeps one entry and destroys nothing",
         [this](rs::GameObject* tmpl) {
             // A Ref turns false once its object is destroyed, so after a frame it shows whether
             // the second return was mistaken for that of a foreign object.
             rs::Ref<rs::GameObject> o = ObjectPoolManager::Spawn(tmpl, -1);
             ObjectPoolManager::Unspawn(o.get());
             ObjectPoolManager::Unspawn(o.get());
             Frames(1);
             ASSERT_TRUE(o);
             EXPECT_TRUE(Lists(PoolOf(tmpl).inactiveList, o.get()));
         }},
        {"an object from outside the pool is destroyed",
         [this](rs::GameObject*) {
             rs::Ref<rs::GameObject> stray = rs::GameObject::Create("stray");
             ObjectPoolManager::Unspawn(stray.get());
             Frames(1);
             EXPECT_FALSE(stray);
         }},
        {"a timed return never returns a later hand-out of the same instance",
         [this](rs::GameObject* tmpl) {
             // One copy only, so the next Spawn must hand out the same object; the ASSERT below
             // guards that, as the case proves nothing with a different copy.
             ObjectPoolManager::New(tmpl, 1);
             rs::GameObject* first = ObjectPoolManager::Spawn(tmpl, 0.5f);
             ObjectPoolManager::Unspawn(first);
             rs::GameObject* again = ObjectPoolManager::Spawn(tmpl, -1);
             ASSERT_EQ(again, first);
             // Runs past the 0.5 seconds of the first hand-out's timer, which must have lapsed
             // with the early return.
             Seconds(1.0f);
             EXPECT_TRUE(again->activeSelf());
             EXPECT_TRUE(Lists(PoolOf(tmpl).activeList, again));
         }},
        {"a delayed unspawn never returns a later hand-out of the same instance",
         [this](rs::GameObject* tmpl) {
             ObjectPoolManager::New(tmpl, 1);
             rs::GameObject* first = ObjectPoolManager::Spawn(tmpl, -1);
             // This delayed return is still pending when the immediate one on the next line takes
             // the object back; it must not act on the hand-out that follows.
             ObjectPoolManager::Unspawn(first, 0.3f);
             ObjectPoolManager::Unspawn(first);
             rs::GameObject* again = ObjectPoolManager::Spawn(tmpl, -1);
             ASSERT_EQ(again, first);
             Seconds(1.0f);
             EXPECT_TRUE(again->activeSelf());
         }},
        {"durations 0 and -1 keep the instance out; 0.5 returns it on game time only",
         [this](rs::GameObject* tmpl) {
             rs::GameObject* zero = ObjectPoolManager::Spawn(tmpl, 0);
             rs::GameObject* minus = ObjectPoolManager::Spawn(tmpl, -1);
             rs::GameObject* half = ObjectPoolManager::Spawn(tmpl, 0.5f);
             rs::Time::SetTimeScale(0);
             // Four times the duration passes with the game clock stopped. Afterwards 0.4 and then
             // 0.2 seconds of game time put the checks on either side of 0.5.
             Seconds(2.0f);
             EXPECT_TRUE(half->activeSelf()) << "not while the game is paused";
             rs::Time::SetTimeScale(1);
             Seconds(0.4f);
             EXPECT_TRUE(half->activeSelf());
             Seconds(0.2f);
             EXPECT_FALSE(half->activeSelf());
             Seconds(5.0f);
             EXPECT_TRUE(zero->activeSelf());
             EXPECT_TRUE(minus->activeSelf());
         }},
        {"an unspawn with delay 0 returns on the next frame",
         [this](rs::GameObject* tmpl) {
             rs::GameObject* o = ObjectPoolManager::Spawn(tmpl, -1);
             ObjectPoolManager::Unspawn(o, 0);
             EXPECT_TRUE(o->activeSelf()) << "not within the call";
             Frames(1);
             EXPECT_FALSE(o->activeSelf());
         }},
        {"AudoDisable returns a pooled instance to its pool",
         [this](rs::GameObject* tmpl) {
             tmpl->AddComponent<AudoDisable>();
             rs::GameObject* o = ObjectPoolManager::Spawn(tmpl, -1);
             Seconds(1.1f);
             EXPECT_FALSE(o->activeSelf());
             EXPECT_TRUE(Lists(PoolOf(tmpl).inactiveList, o));
             EXPECT_TRUE(PoolOf(tmpl).activeList.empty());
             // The waiting list now holds the copy not used so far and then the returned one, so
             // this takes the former and the total stays 2.
             rs::GameObject* next = ObjectPoolManager::Spawn(tmpl, -1);
             EXPECT_TRUE(Lists(PoolOf(tmpl).activeList, next));
             EXPECT_EQ(PoolOf(tmpl).GetTotalObjectCount(), 2) << "reused, not grown";
         }},
        {"AudoDisable only hides an object no pool holds",
         [this](rs::GameObject*) {
             rs::Ref<rs::GameObject> loose = rs::GameObject::Create("loose");
             loose->AddComponent<AudoDisable>();
             Seconds(1.1f);
             ASSERT_TRUE(loose);
             EXPECT_FALSE(loose->activeSelf());
         }},
        {"UnspawnObject returns its object after its time",
         [this](rs::GameObject* tmpl) {
             // Set on the template, so the copies made from it carry the component and its time.
             // The checks at 0.2 and 0.3 seconds enclose 0.25.
             tmpl->AddComponent<UnspawnObject>()->UnSpawnTime = 0.25f;
             rs::GameObject* o = ObjectPoolManager::Spawn(tmpl, -1);
             Seconds(0.2f);
             EXPECT_TRUE(o->activeSelf());
             Seconds(0.1f);
             EXPECT_FALSE(o->activeSelf());
             ObjectPoolManager::Spawn(tmpl, -1);  // the other waiting instance comes first
             rs::GameObject* again = ObjectPoolManager::Spawn(tmpl, -1);
             ASSERT_EQ(again, o);
             Seconds(0.2f);
             EXPECT_TRUE(again->activeSelf()) << "the timer restarts at each hand-out";
             Seconds(0.1f);
             EXPECT_FALSE(again->activeSelf());
         }},
        {"a missing template yields nothing and a missing instance is ignored",
         [](rs::GameObject*) {
             EXPECT_EQ(ObjectPoolManager::Spawn(static_cast<rs::GameObject*>(nullptr), -1), nullptr);
             ObjectPoolManager::Unspawn(static_cast<rs::GameObject*>(nullptr));
             ObjectPoolManager::Unspawn(static_cast<rs::GameObject*>(nullptr), 1.0f);
         }},
        {"a waiting instance destroyed elsewhere is skipped",
         [this](rs::GameObject* tmpl) {
             ObjectPoolManager::New(tmpl, 2);
             rs::Ref<rs::GameObject> doomed = PoolOf(tmpl).inactiveList.front();
             // The front entry is the one the next Spawn would take. It must be dropped from the
             // count as well as skipped, which leaves a total of 1.
             rs::Destroy(doomed.get());
             Frames(1);
             rs::GameObject* o = ObjectPoolManager::Spawn(tmpl, -1);
             ASSERT_NE(o, nullptr);
             EXPECT_EQ(PoolOf(tmpl).GetTotalObjectCount(), 1);
         }},
        {"ClearAll destroys every instance and forgets the pools",
         [this](rs::GameObject* tmpl) {
             // The first Spawn leaves one copy in each list, so ClearAll is checked for both.
             rs::Ref<rs::GameObject> active = ObjectPoolManager::Spawn(tmpl, -1);
             rs::Ref<rs::GameObject> waiting = PoolOf(tmpl).inactiveList.front();
             ObjectPoolManager::ClearAll();
             Frames(1);
             EXPECT_FALSE(active);
             EXPECT_FALSE(waiting);
             EXPECT_TRUE(ObjectPoolManager::instance->poolList.empty());
         }},
        {"a soak of timed spawns never grows the pool beyond the peak in use plus two",
         [this](rs::GameObject* tmpl) {
             size_t peak = 0;
             for (int frame = 0; frame < 600; ++frame) {
                 ObjectPoolManager::Spawn(tmpl, glm::vec3(0.0f), kIdentity, 0.5f);
                 // Measured right after Spawn, before the next frame can take expired copies back,
                 // so it catches the largest number out at once.
                 peak = std::max(peak, PoolOf(tmpl).activeList.size());
                 Frames(1);
             }
             EXPECT_LE(static_cast<size_t>(PoolOf(tmpl).GetTotalObjectCount()), peak + 2);
         }},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the world also ends the previous pool, so pool ids start at 0 again. The time
        // scale is global and is reset too, because one case pauses the clock.
        engine.world().DestroyAll();
        rs::Time::SetTimeScale(1);
        c.run(Template());
    }
}

}  // namespace
}  // namespace core_test
