/*
 * Exercises coroutines started on components: when they resume, in what order, and what ends them.
 * Host holds the routine bodies, which write to a shared log or bump a counter through a pointer.
 * A test starts them with StartRoutine, advances the engine frame by frame, then compares the log
 * or counter with the expected frame arithmetic. RoutineTest gives its tests one ready host whose
 * log is the fixture's own, while Destroyer covers destruction that comes from an Update instead
 * of a routine.
 */
#include "RuntimeFixture.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using Log = std::vector<std::string>;

class Host : public Component {
    RS_COMPONENT(Host, Component)
public:
    // Not owned. It must be set before a routine that logs is started, since those bodies
    // dereference it unchecked; CountFrames does without it.
    Log* log = nullptr;

    Routine Note(std::string label, float seconds) {
        log->push_back(label + ":begin");
        co_await WaitForSeconds{seconds};
        log->push_back(label + ":end");
    }
    Routine NoteRealtime(std::string label, float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        log->push_back(label);
    }
    // The increment follows the wait, so starting leaves the counter at 0 and it then equals the
    // number of resumes. The counter must outlive the routine, which never ends by itself.
    Routine CountFrames(int* counter) {
        while (true) {
            co_await NextFrame();
            ++*counter;
        }
    }
    Routine ZeroWaits(int* counter) {
        while (true) {
            co_await WaitForSeconds{0.0f};
            ++*counter;
        }
    }
    Routine Child(std::string label) {
        co_await WaitFrames{2};
        log->push_back(label);
    }
    Routine Parent() {
        log->push_back("parent:before");
        co_await Child("child");
        log->push_back("parent:after");
    }
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log->push_back("until");
    }
    Routine DestroyAfter(Object* target, int frames) {
        co_await WaitFrames{frames};
        Destroy(target);
    }
};

// Destroys its target from its Update, before the frame's routines run.
class Destroyer : public Component {
    RS_COMPONENT(Destroyer, Component)
public:
    Object* target = nullptr;

protected:
    void Update() override {
        Destroy(target);
        // A destroyer is not removed at the end of its test case, so it goes on updating in later
        // ones; clearing the raw pointer keeps it from passing on an object that is already gone.
        target = nullptr;
    }
};

class RoutineTest : public RuntimeTest {
protected:
    void SetUp() override {
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
        host->log = &log;
    }
    GameObject* object = nullptr;
    Host* host = nullptr;
    Log log;
};

TEST_F(RoutineTest, StartRunsSynchronouslyUpToTheFirstWait) {
    // The log is checked with no frame in between, so the part before the first co_await must have
    // run inside StartRoutine.
    host->StartRoutine(host->Note("a", 1.0f));
    EXPECT_EQ(log, (Log{"a:begin"}));
}

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFrameItIsDue) {
    host->StartRoutine(host->Note("a", 0.5f));
    // The wait of 0.5 s ends on the 30th frame, which makes a default frame 1/60 s. After 29
    // frames about 0.483 s have passed and the log still holds just its begin entry.
    Frames(29);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log, (Log{"a:begin", "a:end"}));
}

TEST_F(RoutineTest, ZeroOrNegativeWaitResumesNextFrameAndNeverSpins) {
    // The lambda captures nothing and its parameters are copied into the coroutine frame, so the
    // running routine does not depend on the closure object.
    const auto waitInALoop = [](float seconds, int* resumes) -> Routine {
        while (true) {
            co_await WaitForSeconds{seconds};
            ++*resumes;
        }
    };
    for (const float seconds : {0.0f, -0.5f, -1.0e6f}) {
        SCOPED_TRACE(seconds);
        // The previous pass left the scale at 0, so it is put back before the unpaused half of the
        // check.
        Time::SetTimeScale(1.0f);
        Host* waiter = GameObject::Create("waiter")->AddComponent<Host>();
        int resumes = 0;
        waiter->StartRoutine(waitInALoop(seconds, &resumes));
        EXPECT_EQ(resumes, 0) << "not within the start";
        Frames(1);
        EXPECT_EQ(resumes, 1);
        Frames(4);
        EXPECT_EQ(resumes, 5) << "one resume per frame";
        Time::SetTimeScale(0.0f);
        Frames(3);
        EXPECT_EQ(resumes, 8) << "still back each frame while paused";
        // The routine loops forever and writes through a pointer to this pass's local counter, so
        // its owner has to be gone before the counter leaves scope.
        Destroy(waiter->gameObject());
        Frames(1);
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsButNotRealWaits) {
    Time::SetTimeScale(0.0f);
    host->StartRoutine(host->Note("game", 0.1f));
    host->StartRoutine(host->NoteRealtime("real", 0.1f));
    // Twelve frames are 0.2 s, twice what either wait asks for, yet game time has not moved. The
    // six frames after the scale returns to 1 supply the 0.1 s that the game wait still needs in
    // full.
    Frames(12);
    EXPECT_EQ(log, (Log{"game:begin", "real"}));
    Time::SetTimeScale(1.0f);
    Frames(6);
    EXPECT_EQ(log, (Log{"game:begin", "real", "game:end"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutinesForGood) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"deactivate", false}, Case{"destroy", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::Create("owner");
        Host* h = owner->AddComponent<Host>();
        h->log = &log;
        int frames = 0;
        const RoutineHandle handle = h->StartRoutine(h->CountFrames(&frames));
        Frames(2);
        EXPECT_EQ(frames, 2);
        if (c.destroy) {
            Destroy(owner);
            Frames(1);
        } else {
            owner->SetActive(false);
            // Checked before reactivation and without a frame between, so SetActive(false) itself
            // must end the routine. The destroy case gets one frame first.
            EXPECT_FALSE(handle.IsRunning());
            owner->SetActive(true);
        }
        EXPECT_FALSE(handle.IsRunning());
        const int before = frames;
        Frames(3);
        EXPECT_EQ(frames, before) << "reactivation does not resume";
    }
}

TEST_F(RoutineTest, AnOwnerDestroyedDuringAFrameIsNotResumedInThatFrame) {
    enum class Victim { Parent, Object, Component };
    struct Case {
        const char* name;
        Victim victim;
        bool byEarlierRoutine;
    };
    const Case cases[] = {
        {"its object destroyed by an update", Victim::Object, false},
        {"the component alone destroyed by an update", Victim::Component, false},
        {"its parent object destroyed by an update", Victim::Parent, false},
        {"its object destroyed by a routine resumed before it", Victim::Object, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* owner = GameObject::Create("owner", parent->transform());
        Host* h = owner->AddComponent<Host>();
        // A Ref and not the raw pointer, because in the case where the parent is the victim it is
        // already destroyed when the cleanup below asks for it.
        const Ref<GameObject> parentRef(parent);
        // The casts give the branches of the conditional one common pointer type, which it needs
        // to compile.
        Object* const victim = c.victim == Victim::Parent   ? static_cast<Object*>(parent)
                               : c.victim == Victim::Object ? static_cast<Object*>(owner)
                                                            : static_cast<Object*>(h);
        if (c.byEarlierRoutine) {
            // Started before the owner's routine, so it also resumes before it. With a wait of two
            // frames, the owner's routine counts once in the first frame and its owner is
            // destroyed just ahead of its turn in the second.
            host->StartRoutine(host->DestroyAfter(victim, 2));
        }
        int frames = 0;
        const RoutineHandle handle = h->StartRoutine(h->CountFrames(&frames));
        Frames(1);
        ASSERT_EQ(frames, 1);
        if (!c.byEarlierRoutine) {
            // Added after the first frame, so its Update first runs in the second one, once the
            // owner's routine is known to be counting.
            GameObject::Create("destroyer")->AddComponent<Destroyer>()->target = victim;
        }
        Frames(1);
        // A count of 2 would mean the routine was resumed in the very frame in which its owner was
        // destroyed.
        EXPECT_EQ(frames, 1);
        EXPECT_FALSE(handle.IsRunning());
        Destroy(parentRef.get());
        Frames(1);
    }
}

TEST_F(RoutineTest, AComponentToBeDestroyedCannotStartARoutine) {
    GameObject* parent = GameObject::Create("parent");
    Host* child = GameObject::Create("child", parent->transform())->AddComponent<Host>();
    // No frame runs after this call, so the child object still exists and can be asked to start a
    // routine; the refusal has to come from the pending destruction of its parent.
    Destroy(parent);
    int frames = 0;
    EXPECT_FALSE(child->StartRoutine(child->CountFrames(&frames)).IsRunning());
    EXPECT_EQ(frames, 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    const RoutineHandle handle = host->StartRoutine(host->Note("a", 0.1f));
    EXPECT_FALSE(handle.IsRunning());
    // Note logs before its first wait, so an empty log shows that neither creating the routine nor
    // the refused start ran any of its body.
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    int frames = 0;
    host->StartRoutine(host->CountFrames(&frames));
    // Disabling the component differs from deactivating its object: the latter ends the routines,
    // the former leaves them counting.
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(frames, 2);
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
    host->StartRoutine(host->Note("x", 0.3f));
    host->StartRoutine(host->Note("y", 0.1f));
    host->StartRoutine(host->Note("z", 0.2f));
    // Drops the three begin entries so that the comparison sees the resumes alone. Sorted by due
    // time the result would be y, z, x; the expected order is that of the starts.
    log.clear();
    engine.Tick(0.32f);  // one long frame makes all three due together
    EXPECT_EQ(log, (Log{"x:end", "y:end", "z:end"}));
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
    int first = 0;
    int second = 0;
    const RoutineHandle a = host->StartRoutine(host->CountFrames(&first));
    host->StartRoutine(host->CountFrames(&second));
    Frames(1);
    host->StopRoutine(a);
    Frames(2);
    // Both routines count the first frame; after the stop only the second goes on, for 1 + 2 = 3.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    EXPECT_FALSE(a.IsRunning());
}

TEST_F(RoutineTest, StartedOnAnotherComponentBelongsToIt) {
    GameObject* other = GameObject::Create("other");
    Host* otherHost = other->AddComponent<Host>();
    int frames = 0;
    // The body is a member of host, but otherHost starts it. Deactivating host's object therefore
    // leaves it running, and deactivating the other object ends it.
    otherHost->StartRoutine(host->CountFrames(&frames));
    object->SetActive(false);
    Frames(2);
    EXPECT_EQ(frames, 2) << "the component that runs it owns it";
    other->SetActive(false);
    Frames(2);
    EXPECT_EQ(frames, 2);
}

TEST_F(RoutineTest, AwaitedChildRoutineResumesTheParentWhenItEnds) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(log, (Log{"parent:before"}));
    // The child waits two frames and logs in the second. Its parent is not resumed in that same
    // frame but in the next, the third.
    Frames(2);
    EXPECT_EQ(log, (Log{"parent:before", "child"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"parent:before", "child", "parent:after"}));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    host->StartRoutine(host->Until(&flag));
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (Log{"until"}));
}

TEST_F(RoutineTest, ThousandsPendingAllResume) {
    int frames = 0;
    for (int i = 0; i < 5000; ++i) {
        host->StartRoutine(host->CountFrames(&frames));
    }
    Frames(2);
    EXPECT_EQ(frames, 10000);
    // Still 5000 after two frames of 5000 resumes each, so a routine that waits again is queued
    // once and leaves no stale entry behind. Deactivation then empties the queue without needing a
    // frame.
    EXPECT_EQ(engine.routines().pendingCount(), 5000u);
    object->SetActive(false);
    EXPECT_EQ(engine.routines().pendingCount(), 0u);
}

}  // namespace
}  // namespace rs::test
