#include <optional>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

// Asks for a scene change from its Update and keeps working afterwards in the same frame.
class SceneSwitcher : public Component {
    RS_COMPONENT(SceneSwitcher, Component)
public:
    std::string target;
    // Kept outside the object, which the load discards.
    static inline bool ranAfterRequest = false;
    static inline std::string sceneSeenAfterRequest;

protected:
    void Update() override {
        if (!target.empty()) {
            SceneManager::LoadScene(target);
            target.clear();
            ranAfterRequest = true;
            sceneSeenAfterRequest = SceneManager::activeSceneName();
        }
    }
};

// A controller kept across loads: the first instance stays, later copies remove themselves.
class Keeper : public Component {
    RS_COMPONENT(Keeper, Component)
public:
    static inline Ref<Keeper> instance;

protected:
    void Awake() override {
        if (Singleton::ClaimFirst(instance, this)) {
            DontDestroyOnLoad(gameObject());
        }
    }
};

const SceneRegistration kSceneA("Test Scene A", [] {
    GameObject::Create("switcher")->AddComponent<SceneSwitcher>();
    GameObject::Create("keeper")->AddComponent<Keeper>();
});
const SceneRegistration kSceneB("Test Scene B", [] {
    GameObject::Create("b-object");
    GameObject::Create("keeper")->AddComponent<Keeper>();
});

// Sees in its Awake whether the scene builder set its reference.
class Pair : public Component {
    RS_COMPONENT(Pair, Component)
public:
    Ref<GameObject> partner;
    static inline bool partnerVisibleInAwake = false;

protected:
    void Awake() override { partnerVisibleInAwake = static_cast<bool>(partner); }
};

// Kept across loads; notes the game time at which its wait ended.
class Waiter : public Component {
    RS_COMPONENT(Waiter, Component)
public:
    double endedAt = -1;
    Routine Wait(float seconds) {
        co_await WaitForSeconds{seconds};
        endedAt = Time::timeAsDouble();
    }
};

class SceneTest : public RuntimeTest {};

TEST_F(SceneTest, LoadIsDeferredToTheEndOfTheFrameThatAskedForIt) {
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene A"));
    auto* switcher = FindObjectOfType<SceneSwitcher>();
    ASSERT_NE(switcher, nullptr);
    const Ref<SceneSwitcher> handle(switcher);
    SceneSwitcher::ranAfterRequest = false;
    switcher->target = "_Screen/Test Scene B";
    Frames(1);
    EXPECT_TRUE(SceneSwitcher::ranAfterRequest) << "code after the request ran";
    EXPECT_EQ(SceneSwitcher::sceneSeenAfterRequest, "Test Scene A") << "still in the old scene";
    EXPECT_EQ(SceneManager::activeSceneName(), "Test Scene B");
    EXPECT_FALSE(handle) << "objects of the old scene are discarded";
    EXPECT_NE(engine.world().Find("b-object"), nullptr);
}

TEST_F(SceneTest, ObjectKeptAcrossLoadsSurvivesAndItsSecondCopyRemovesItself) {
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene A"));
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene B"));
    Frames(1);
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_EQ(Keeper::instance.get(), first.get());
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u) << "the scene's own copy removed itself";
    EXPECT_NE(engine.world().Find("b-object"), nullptr);
}

TEST_F(SceneTest, PathAndNameAreOneScene) {
    EXPECT_EQ(SceneManager::Resolve("_Screen/Main Menu"), "Main Menu");
    EXPECT_EQ(SceneManager::Resolve("Main Menu"), "Main Menu");
    EXPECT_TRUE(SceneManager::Exists("_Screen/Test Scene A"));
    EXPECT_FALSE(SceneManager::Exists("Nowhere"));
    EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
}

TEST_F(SceneTest, BuilderReferencesAreSetBeforeAwake) {
    SceneManager::Register("Test Scene Pair", [] {
        GameObject* a = GameObject::Create("a");
        auto* pair = a->AddComponent<Pair>();
        pair->partner = GameObject::Create("b");
    });
    Pair::partnerVisibleInAwake = false;
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene Pair"));
    EXPECT_TRUE(Pair::partnerVisibleInAwake);
}

// A load starts the scene as a fresh process would: game time at 0, the time scale at 1, no fixed
// step owed; a kept object's pending wait keeps the time it had left.
TEST_F(SceneTest, ALoadStartsTheSceneOnAFreshProcesssClocks) {
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene A"));
    Frames(95, 0.03f);  // 2.85 s, leaving part of a fixed step owed
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Waiter* waiter = kept->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait(1.0f));
    Frames(10, 0.03f);
    Time::SetTimeScale(0);  // as a panel's pause leaves it
    Frames(5, 0.03f);
    const uint64_t frames = Time::frameCount();
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene B"));
    EXPECT_EQ(Time::timeAsDouble(), 0);
    EXPECT_EQ(Time::unscaledTimeAsDouble(), 0);
    EXPECT_EQ(Time::fixedTime(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), frames) << "frames run on";
    Frames(1, 0.03f);
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.02f) << "one fixed step in the first 0.03 s, as at start-up";
    Frames(22, 0.03f);
    EXPECT_LT(waiter->endedAt, 0) << "0.69 s of the wait's 0.7 s left";
    Frames(2, 0.03f);
    EXPECT_NEAR(waiter->endedAt, 0.72, 1e-6) << "the wait ended 0.7 s into the new scene";
}

TEST_F(SceneTest, WithASceneSeedEveryLoadStartsTheDrawsAlike) {
    const auto draws = [] {
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) {
            drawn.push_back(Random::Range(0, 1000));
        }
        return drawn;
    };
    MersenneSource source;  // of this test alone
    Random::Install(&source);
    engine.SetSceneSeed(7);
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene A"));
    const std::vector<int> first = draws();
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene A"));
    EXPECT_EQ(draws(), first);
    engine.SetSceneSeed(std::nullopt);
    ASSERT_TRUE(engine.LoadSceneNow("Test Scene A"));
    EXPECT_NE(draws(), first) << "without a seed the draws run on";
    Random::Install(nullptr);
}

}  // namespace
}  // namespace rs::test
