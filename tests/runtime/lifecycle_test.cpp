/*
 * Pins down the order in which a world calls the steps of its components, and how the clocks feed
 * them. Most tests attach a StepRecorder that writes "label:Step" entries to the fixture's log,
 * run some frames and compare the log. Awake and OnEnable come inside the call that adds or shows
 * an object, Start waits for a frame, and OnDestroy comes at the end of one. The log keeps
 * growing, so tests clear it or filter it before they look at a later phase.
 */
#include <algorithm>

#include "RuntimeFixture.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using Log = std::vector<std::string>;

// Drops entries that contain the text anywhere, the label included, so a label must not contain
// the name of a step that is being filtered.
Log Without(const Log& log, const std::string& step) {
    Log out;
    std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                 [&](const std::string& s) { return s.find(step) == std::string::npos; });
    return out;
}

// Only the once-per-activation steps, without Update, LateUpdate and FixedUpdate.
Log WithoutFrameSteps(const Log& log) {
    // One word is enough, because "r:Update", "r:LateUpdate" and "r:FixedUpdate" all contain it.
    return Without(log, "Update");
}

class LifecycleTest : public RuntimeTest {
protected:
    // The log is set before the component is attached, so its Awake is recorded too.
    StepRecorder* Add(GameObject* object, const std::string& label = "r") {
        // AddComponent would create and wake the component in one call, leaving no moment to set
        // its fields, so the recorder is built separately.
        auto recorder = std::make_unique<StepRecorder>();
        recorder->log = &log;
        recorder->label = label;
        // Ownership is handed over here. On an active object Awake and OnEnable are already in the
        // log when this returns.
        return static_cast<StepRecorder*>(object->AttachComponent(std::move(recorder)));
    }
    Log log;
};

TEST_F(LifecycleTest, ActiveObjectRunsAwakeAndEnableInsideAddThenStartBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable"})) << "creation and enable are synchronous";
    Frames(1, 0.01f);  // shorter than a fixed step
    EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, StepsOfInactiveObjectWaitForActivation) {
    struct Case {
        const char* name;
        bool hideParent;  // hide the parent instead of the object itself
    };
    for (const Case& c : {Case{"own flag", false}, Case{"hidden parent", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one world. The log is cleared after DestroyAll, not before, so that
        // anything the old objects record while being destroyed is dropped too.
        engine.world().DestroyAll();
        log.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent->transform());
        // The component always sits on the child. Hiding the parent must hold its steps back just
        // as hiding the child does.
        GameObject* hidden = c.hideParent ? parent : child;
        hidden->SetActive(false);
        Add(child);
        Frames(3);
        EXPECT_TRUE(log.empty()) << "no step at all while hidden";
        hidden->SetActive(true);
        EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable"}));
        Frames(1);
        EXPECT_EQ(WithoutFrameSteps(log), (Log{"r:Awake", "r:OnEnable", "r:Start"}));
    }
}

TEST_F(LifecycleTest, DeactivateAndReactivateRepeatEnableButNotAwakeOrStart) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    Frames(1);
    object->SetActive(false);
    Frames(2);
    object->SetActive(true);
    Frames(1);
    // No frame runs between these two calls, so the last OnDisable and OnEnable come from the
    // calls themselves. Start has already run and is not queued again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(WithoutFrameSteps(log), (Log{"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable", "r:OnEnable",
                                           "r:OnDisable", "r:OnEnable"}));
    // One Update comes from the frame before hiding and one from the frame after showing; the two
    // hidden frames add none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Update"), 2) << "no Update while hidden";
}

TEST_F(LifecycleTest, StartRunsOnceEvenWhenShownBeforeTheFirstFrame) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    // At this point Start is queued but has not run, so hiding and showing must neither lose it
    // nor double it.
    object->SetActive(false);
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Awake"), 1);
}

TEST_F(LifecycleTest, ShowingOftenBeforeTheFirstFrameQueuesOneStart) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    for (int i = 0; i < 1000; ++i) {
        object->SetActive(false);
        object->SetActive(true);
    }
    // Add enables the component once and the loop 1000 times more. A queue that took an entry for
    // each would hold 1001.
    EXPECT_EQ(engine.world().pendingStartCount(), 1u)
        << "as a pooled object handed out many times in a frame";
    Frames(1);
    EXPECT_EQ(engine.world().pendingStartCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Start"), 1);
}

TEST_F(LifecycleTest, StartDroppedWhileHiddenIsQueuedAgainWhenShown) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    object->SetActive(false);
    // The frame reaches the queued Start while the object is hidden and drops it, so only the next
    // OnEnable can bring it back.
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Start"), 0) << "hidden when its frame came";
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Update"), 1);
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoEnableStartOrUpdate) {
    GameObject* object = GameObject::Create("a");
    // Hidden first, because adding to an active object would run OnEnable before SetEnabled(false)
    // could be called.
    object->SetActive(false);
    StepRecorder* recorder = Add(object);
    recorder->SetEnabled(false);
    object->SetActive(true);
    Frames(2);
    // Awake depends only on the object being active. OnEnable, Start and Update also need the
    // component to be enabled.
    EXPECT_EQ(log, (Log{"r:Awake"}));
    recorder->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(WithoutFrameSteps(log), (Log{"r:Awake", "r:OnEnable", "r:Start"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameWithDisableThenDestroy) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    Frames(1);
    log.clear();
    Destroy(object);
    EXPECT_TRUE(log.empty()) << "nothing happens inside the call";
    // The object exists until the end of this frame, yet gets no Update in it.
    Frames(1, 0.001f);
    EXPECT_EQ(log, (Log{"r:OnDisable", "r:OnDestroy"})) << "no more per-frame steps once destroyed";
}

TEST_F(LifecycleTest, ObjectsUpdateInCreationOrderAndComponentsInOrderAdded) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    // Added in the opposite order to the objects' creation, so the result shows that object order
    // comes from creation and not from when components were added.
    Add(second, "s1");
    Add(first, "f1");
    Add(first, "f2");
    Frames(1);
    log.clear();
    Frames(1);
    // Filtering on "Fixed" removes just the fixed steps. Every Update comes before the first
    // LateUpdate, across all objects.
    EXPECT_EQ(Without(log, "Fixed"), (Log{"f1:Update", "f2:Update", "s1:Update", "f1:LateUpdate",
                                          "f2:LateUpdate", "s1:LateUpdate"}));
}

// A subclass that overrides a step replaces the base step unless it calls it.
class Base : public Component {
    RS_COMPONENT(Base, Component)
public:
    // Update uses this without a null check, so it must be set before the first frame. Setting it
    // after AddComponent is early enough, as Awake and OnEnable do not write to it here.
    std::vector<std::string>* log = nullptr;

protected:
    void Update() override { log->push_back("Base"); }
};

class Replacing : public Base {
    RS_COMPONENT(Replacing, Base)
protected:
    void Update() override { log->push_back("Replacing"); }
};

class Extending : public Base {
    RS_COMPONENT(Extending, Base)
protected:
    // The explicit base call comes first, which gives "Base" and then "Extending" for each frame.
    void Update() override {
        Base::Update();
        log->push_back("Extending");
    }
};

TEST_F(LifecycleTest, SubclassOverrideRunsBaseOnlyWhenItCallsIt) {
    GameObject::Create("a")->AddComponent<Replacing>()->log = &log;
    GameObject::Create("b")->AddComponent<Extending>()->log = &log;
    Frames(1);
    EXPECT_EQ(log, (Log{"Replacing", "Base", "Extending"}));
}

// Logs each stage of a frame and can destroy another object in the middle of it, which shows where
// destruction falls among the stages.
class FrameOrderProbe : public Component {
    RS_COMPONENT(FrameOrderProbe, Component)
public:
    std::vector<std::string>* log = nullptr;
    GameObject* victim = nullptr;

protected:
    void Start() override {
        log->push_back("Start");
        StartRoutine(Tick());
    }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override {
        log->push_back("Update");
        if (victim) {
            Destroy(victim);
            // Cleared so that later frames do not ask for the same destruction again.
            victim = nullptr;
        }
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }

private:
    Routine Tick() {
        // Has no end of its own. It waits before it writes, so each entry marks one resumption by
        // the frame loop.
        while (true) {
            co_await NextFrame();
            log->push_back("Routine");
        }
    }
};

class DestroyProbe : public Component {
    RS_COMPONENT(DestroyProbe, Component)
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnDestroy() override { log->push_back("Destroyed"); }
};

TEST_F(LifecycleTest, FrameOrderIsFixedStepThenStartUpdateRoutinesLateAndDestruction) {
    auto* probe = GameObject::Create("probe")->AddComponent<FrameOrderProbe>();
    probe->log = &log;
    Frames(1, 0.02f);  // one fixed step due, but the probe has not started yet
    // Removes what the first frame wrote, including the single Start, so the log below holds one
    // ordinary frame.
    log.clear();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<DestroyProbe>()->log = &log;
    probe->victim = victim;
    Frames(1, 0.02f);
    // Destroy is called during Update, yet "Destroyed" comes last, after the routine and
    // LateUpdate of that frame.
    EXPECT_EQ(log, (Log{"FixedUpdate", "Update", "Routine", "LateUpdate", "Destroyed"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    GameObject* object = GameObject::Create("a");
    Add(object);
    // A frame of zero length lets the component start without adding any time towards the next
    // fixed step, so the count below begins from zero.
    Frames(1, 0.0f);
    log.clear();
    Frames(10, 0.01f);  // 0.1 s of game time: five fixed steps of 0.02 s
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:FixedUpdate"), 5);
    log.clear();
    // With a scale of 0 no game time passes, so no fixed step falls due however many frames run.
    Time::SetTimeScale(0.0f);
    Frames(10, 0.01f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:FixedUpdate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Update"), 10) << "per-frame steps go on while paused";
    EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(LifecycleTest, ClocksAdvanceScaledAndUnscaled) {
    Time::SetTimeScale(0.5f);
    // Four steps of 0.25 s make 1.0 s unscaled and, at half speed, 0.5 s of game time. Longer
    // steps could run into the clock's limit on a single step.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 4u);
}

}  // namespace
}  // namespace rs::test
