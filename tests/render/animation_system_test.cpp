/*
 * Checks what happens when an animation event changes the set of animators while the system is
 * stepping them. Four animated objects are made, and the first one's event hides the second,
 * destroys the third and creates a fifth. The events write to a static log in Stagehand, which
 * shows who was stepped and in what order.
 */
#include <string>
#include <vector>

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "render/RenderFixture.h"

namespace rs::test {

// An animation event that changes the scene: hides one animated object, destroys the animator of
// another and creates a third; every animator's own event writes its object's name to the shared log.
class Stagehand : public Component {
    RS_COMPONENT(Stagehand, Component)
public:
    // Static because an event method takes no arguments: the test leaves its targets here and
    // reads the results back. toHide and toDestroy must be set before the first frame.
    static inline std::vector<std::string> log;
    static inline GameObject* toHide = nullptr;
    static inline Animator* toDestroy = nullptr;
    static inline Animator* created = nullptr;

    void Note() { log.push_back(gameObject()->name()); }
    void ChangeTheScene();
};
RS_ANIMATION_EVENT(Stagehand, Note);
RS_ANIMATION_EVENT(Stagehand, ChangeTheScene);

namespace {

Animator* Animated(const std::string& name, const std::string& eventMethod) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Stagehand>();
    Animator* animator = object->AddComponent<Animator>();
    AnimationClip clip;
    clip.name = "Loop";
    clip.length = 1.0f;
    clip.loop = true;
    // At 0.01 s the event falls within the first frame of 1/60 s, about 0.017 s. The clip lasts 1
    // s, so it doesn't come round again in the two frames of the test.
    clip.events = {{0.01f, eventMethod}};
    animator->clips = {clip};
    animator->Play("Loop");
    return animator;
}

}  // namespace

void Stagehand::ChangeTheScene() {
    Note();
    toHide->SetActive(false);
    Destroy(toDestroy);
    created = Animated("created", "Note");
}

namespace {

class AnimationSystemTest : public HeadlessTest {
protected:
    // Statics outlive the test, and their pointers lead to objects that DestroyAll() has just
    // removed.
    void TearDown() override {
        HeadlessTest::TearDown();
        Stagehand::log.clear();
        Stagehand::toHide = nullptr;
        Stagehand::toDestroy = nullptr;
        Stagehand::created = nullptr;
    }
};

TEST_F(AnimationSystemTest, AnEventThatHidesDestroysOrCreatesAnimatorsTakesEffectInTheSameFrame) {
    Animated("stage", "ChangeTheScene");  // first in the live list, so its event comes first
    Animator* hidden = Animated("hidden", "Note");
    Stagehand::toHide = hidden->gameObject();
    Stagehand::toDestroy = Animated("destroyed", "Note");
    Animated("bystander", "Note");
    Frames(1);
    EXPECT_EQ(Stagehand::log, (std::vector<std::string>{"stage", "bystander"}))
        << "neither the hidden nor the destroyed animator steps after the event";
    EXPECT_EQ(hidden->stateTime(), 0.0f);
    ASSERT_NE(Stagehand::created, nullptr);
    EXPECT_EQ(Stagehand::created->stateTime(), 0.0f) << "a new animator starts stepping next frame";
    Frames(1);
    // The other events have already fired, so the new animator, stepped for the first time, adds
    // the last entry.
    EXPECT_EQ(Stagehand::log.back(), "created");
    EXPECT_GT(Stagehand::created->stateTime(), 0.0f);
}

}  // namespace
}  // namespace rs::test
