#include "RuntimeFixture.h"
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

}  // namespace
}  // namespace rs::test
