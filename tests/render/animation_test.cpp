/*
 * Plays animation clips in fixed frame steps and checks the events, poses and state changes that
 * result. Most tests go through the fixture's Build, which puts a recording component and an
 * Animator on one object and starts the first clip. Frames then advances time, and the tests read
 * what the recorder heard or ask the Animator for its state. Flags, triggers and time scale are
 * set between Frames calls, so they act from the next step on.
 */
#include <string>
#include <vector>

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "render/RenderFixture.h"

namespace rs::test {

// Receives animation events the way game components do: methods called by name.
class WingBeat : public Component {
    RS_COMPONENT(WingBeat, Component)
public:
    std::vector<std::string> heard;
    // The time is appended to the entry, so entries for this event differ from each other and have
    // to be matched by their start, as Heard does.
    void EnableCollier() { heard.push_back("EnableCollier@" + std::to_string(Time::time())); }
    void SetDisableTrigger() { heard.push_back("SetDisableTrigger"); }
};
// Clips name their events as text, so the strings in the tests below must match the method names
// registered here.
RS_ANIMATION_EVENT(WingBeat, EnableCollier);
RS_ANIMATION_EVENT(WingBeat, SetDisableTrigger);

namespace {

// Leaves events and tracks empty; a test adds them before handing the clip to Build.
AnimationClip Clip(const std::string& name, float length, bool loop) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

class AnimationTest : public HeadlessTest {
protected:
    Animator* animator = nullptr;
    WingBeat* receiver = nullptr;
    GameObject* object = nullptr;

    // Needs at least one clip, because the first one becomes the starting state. Its name is read
    // from animator->clips, as the parameter has been moved from by then. A second call makes a
    // new object and points the three members at it.
    void Build(std::vector<AnimationClip> clips, std::vector<AnimatorTransition> transitions = {}) {
        object = GameObject::Create("Bird");
        receiver = object->AddComponent<WingBeat>();
        animator = object->AddComponent<Animator>();
        animator->clips = std::move(clips);
        animator->transitions = std::move(transitions);
        animator->Play(animator->clips.front().name);
    }
    size_t Heard(const std::string& prefix) const {
        return static_cast<size_t>(
            std::count_if(receiver->heard.begin(), receiver->heard.end(),
                          [&](const std::string& h) { return h.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(AnimationTest, EventFiresOnceWhenItsTimeIsReached) {
    AnimationClip clip = Clip("Impact", 1.0f, false);
    clip.events = {{0.5f, "SetDisableTrigger"}};
    Build({clip});
    Frames(29, 1.0f / 60.0f);  // 0.483 s
    EXPECT_EQ(Heard("SetDisableTrigger"), 0u);
    // 31 frames are 0.517 s, just past the event at 0.5 s.
    Frames(2, 1.0f / 60.0f);
    EXPECT_EQ(Heard("SetDisableTrigger"), 1u);
    // Two more seconds on a one-second clip: if it wrapped round, the event would be heard again.
    Frames(120, 1.0f / 60.0f);  // the clip holds at its end
    EXPECT_EQ(Heard("SetDisableTrigger"), 1u);
}

TEST_F(AnimationTest, NothingFiresOrMovesAtTimeScaleZero) {
    AnimationClip clip = Clip("Flap", 0.4f, true);
    clip.events = {{0.0f, "EnableCollier"}, {0.2f, "EnableCollier"}};
    clip.tracks = {{"", AnimatedProperty::Position, {0.0f, 0.4f}, {{0, 0, 0}, {0, 4, 0}}}};
    Build({clip});
    // Set before the first step, so even the event at time 0 is still waiting when the scale
    // returns to 1.
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_TRUE(receiver->heard.empty());
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    // 0.1 s passes the event at 0 but not the one at 0.2. The height is a quarter of the way
    // through the 0.4 s track: 4 * 0.1 / 0.4 = 1.
    Frames(1, 0.1f);
    EXPECT_EQ(Heard("EnableCollier"), 1u) << "the event at 0 fires on the first step that plays";
    EXPECT_NEAR(object->transform()->localPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimationTest, LoopingClipFiresEachEventOncePerCycle) {
    AnimationClip clip = Clip("Flap", 0.1f, true);
    // Steps of 0.02 s never land on 0.05, so the event has to fire for being crossed between 0.04
    // and 0.06, not for being hit exactly.
    clip.events = {{0.05f, "EnableCollier"}};
    Build({clip});
    Frames(100, 0.02f);  // 2 s: twenty cycles
    EXPECT_EQ(Heard("EnableCollier"), 20u);
    // The event must be counted for each cycle inside the step, not once per step: 20 + 3 = 23.
    Frames(1, 0.3f);  // one long frame crosses three more cycles
    EXPECT_EQ(Heard("EnableCollier"), 23u);
}

TEST_F(AnimationTest, KeyframesDriveLocalPoseAndActiveFlagOfChildren) {
    GameObject* root = GameObject::Create("Meteor");
    GameObject* hit = GameObject::Create("hitFx", root->transform());
    // Switched off by hand first, so that only the Active track can turn it on later.
    hit->SetActive(false);
    AnimationClip clip = Clip("Fall", 1.0f, false);
    // An empty path means the Animator's own object; "hitFx" names a child. The Active track
    // carries its flag in the x value of each key.
    clip.tracks = {
        {"", AnimatedProperty::Position, {0.0f, 1.0f}, {{0, 10, 0}, {0, 0, 0}}},
        {"", AnimatedProperty::Rotation, {0.0f, 1.0f}, {{0, 0, 0}, {0, 90, 0}}},
        {"", AnimatedProperty::Scale, {0.0f, 1.0f}, {{1, 1, 1}, {3, 3, 3}}},
        {"hitFx", AnimatedProperty::Active, {0.0f, 0.9f}, {{0, 0, 0}, {1, 0, 0}}},
    };
    // Build is not used here, so the fixture's receiver stays null and Heard must not be called in
    // this test.
    auto* animator = root->AddComponent<Animator>();
    animator->clips = {clip};
    animator->Play("Fall");
    // Half of the one-second clip: height 10 to 0 gives 5, turn 0 to 90 gives 45, scale 1 to 3
    // gives 2. The flag is not blended like these: at 0.5 s the child is still off, although a
    // blend would be at 0.56.
    Frames(2, 0.25f);
    EXPECT_NEAR(root->transform()->localPosition().y, 5.0f, 1e-4f);
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 45.0f, 1e-2f);
    EXPECT_NEAR(root->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_FALSE(hit->activeSelf());
    // Now at 0.95 s, past the key at 0.9 s that turns the child on.
    Frames(2, 0.225f);
    EXPECT_TRUE(hit->activeSelf());
    // 1.15 s is beyond the end, and the pose stays on the last key instead of overshooting or
    // starting again.
    Frames(1, 0.2f);
    EXPECT_NEAR(root->transform()->localPosition().y, 0.0f, 1e-4f);
}

TEST_F(AnimationTest, TriggersAndFlagsMoveBetweenStatesAndTriggersAreUsedUp) {
    // Each row gives the state to leave, the state to enter, a trigger and a flag. An empty first
    // name matches whatever state is playing. The third row has neither trigger nor flag; its last
    // value makes it leave when the attack clip has ended.
    Build({Clip("ArxDummyIdle", 1.0f, true), Clip("ArxDummyAttackRange", 0.5f, false),
           Clip("ArxDummyDestroy", 2.0f, false)},
          {{"", "ArxDummyDestroy", "Destroyed", "", true, false},
           {"", "ArxDummyAttackRange", "AttackRange", "", true, false},
           {"ArxDummyAttackRange", "ArxDummyIdle", "", "", true, true},
           {"", "ArxDummyIdle", "", "Idle", true, false}});
    animator->SetTrigger("AttackRange");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "ArxDummyAttackRange");
    EXPECT_FALSE(animator->IsTriggerSet("AttackRange"));
    Frames(40);  // 0.67 s: the attack clip ended and went back
    EXPECT_EQ(animator->currentState(), "ArxDummyIdle");
    animator->SetTrigger("Destroyed");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "ArxDummyDestroy");
    // The flag stays true, so its row keeps matching on later frames. After five more frames the
    // state time must be above 0.05 s; a restart on each frame would hold it near 1/60 s.
    animator->SetBool("Idle", true);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "ArxDummyIdle");
    Frames(5);
    EXPECT_EQ(animator->currentState(), "ArxDummyIdle") << "a held flag does not restart its state";
    EXPECT_LT(animator->stateTime(), 0.2f + 1e-4f);
    EXPECT_GT(animator->stateTime(), 0.05f);
}

TEST_F(AnimationTest, ShownAgainItForgetsFlagsAndTriggersOfItsLastLife) {
    struct Case {
        const char* name;
        bool hideParent;  // the animator sits on a child of the object the pool hides
        bool disableComponent;
    };
    for (const Case& c : {Case{"own object", false, false}, Case{"child of hidden object", true, false},
                          Case{"component switched off", false, true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a new object, so nothing set in an earlier case can reach this Animator.
        Build({Clip("ArxDummyIdle", 1.0f, true), Clip("ArxDummyDestroy", 2.0f, false),
               Clip("ArxDummyMoveForward", 1.0f, true)},
              {{"", "ArxDummyDestroy", "Destroyed", "", true, false},
               {"ArxDummyIdle", "ArxDummyMoveForward", "", "Moving", true, false}});
        GameObject* hidden = object;
        if (c.hideParent) {
            hidden = GameObject::Create("Unit");
            object->transform()->SetParent(hidden->transform(), false);
        }
        Frames(1);
        // No Frames call lies between this and the hiding, so the trigger is still unused when the
        // Animator is switched off.
        animator->SetTrigger("Destroyed");  // cleared before the animation stepped
        animator->SetBool("Moving", true);
        if (c.disableComponent) {
            animator->SetEnabled(false);
            animator->SetEnabled(true);
        } else {
            hidden->SetActive(false);
            hidden->SetActive(true);
        }
        EXPECT_FALSE(animator->IsTriggerSet("Destroyed"));
        EXPECT_FALSE(animator->GetBool("Moving"));
        // A trigger or flag that survived would lead to ArxDummyDestroy or ArxDummyMoveForward
        // within these frames.
        Frames(5);
        EXPECT_EQ(animator->currentState(), "ArxDummyIdle");

        // Only the values were cleared: the transitions are still in place and react to a new
        // trigger.
        animator->SetTrigger("Destroyed");
        Frames(1);
        EXPECT_EQ(animator->currentState(), "ArxDummyDestroy") << "triggers of the new life still work";
    }
}

TEST_F(AnimationTest, OverriddenClipKeepsTheStateNameAndReportsItsOwnLength) {
    Build({Clip("ArxDummyIdle", 1.0f, true), Clip("ArxDummyDestroy", 1.0f, false)},
          {{"", "ArxDummyDestroy", "Destroyed", "", true, false}});
    AnimationClip explode = Clip("TankExplode", 2.5f, false);
    // Two seconds lies beyond the one-second placeholder, so hearing this event proves that the
    // replacement clip is the one playing.
    explode.events = {{2.0f, "SetDisableTrigger"}};
    EXPECT_TRUE(animator->OverrideClip("ArxDummyDestroy", explode));
    // An unknown name is refused with false, and an unknown clip reports length 0.
    EXPECT_FALSE(animator->OverrideClip("NoSuchPlaceholder", explode));
    EXPECT_FLOAT_EQ(animator->GetClipLength("ArxDummyDestroy"), 2.5f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Unknown"), 0.0f);
    animator->SetTrigger("Destroyed");
    // Past the event at 2 s but short of the clip's end at 2.5 s.
    Frames(130);  // about 2.17 s
    EXPECT_EQ(animator->currentState(), "ArxDummyDestroy");
    EXPECT_EQ(Heard("SetDisableTrigger"), 1u);
}

TEST_F(AnimationTest, EventWithoutReceiverIsHarmlessAndAnimatorsNeedTheirSystem) {
    AnimationClip clip = Clip("Idle", 1.0f, true);
    // No RS_ANIMATION_EVENT registers this name. Ten frames are about 0.17 s, so the event's time
    // does come and playback must carry on past it.
    clip.events = {{0.1f, "NoOneListens"}};
    Build({clip});
    Frames(10);
    EXPECT_TRUE(receiver->heard.empty());
    EXPECT_GT(animator->stateTime(), 0.1f);
    // Stepping is done by the system, not by the component: once it is removed, the state time
    // stands still while frames go on.
    engine.RemoveSystem(&animation);
    const float before = animator->stateTime();
    Frames(10);
    EXPECT_FLOAT_EQ(animator->stateTime(), before);
}

}  // namespace
}  // namespace rs::test
