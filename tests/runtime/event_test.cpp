/*
 * Pins down whom an event calls, in what order, and what happens when subscriptions or their
 * owners change while it is being raised. Plain listeners write to a shared log for the ordering
 * rules. Components on engine objects then cover lifetime: a freed owner is skipped, while one
 * that is inactive or waiting to be destroyed is still called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

// Appends its name and the value, so "b2" means that b heard the second raise. Both listeners of a
// case share one log, which makes the order between them visible.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
};

// Each case subscribes through setUp and is then raised with 1 and with 2. The first list shows
// the effect during a raise, the second what remains subscribed afterwards.
TEST(EventTest, SnapshotAndSubscriptionRules) {
    struct Case {
        const char* name;
        std::function<void(Event<int>&, Listener&, Listener&)> setUp;
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    const std::vector<Case> cases = {
        {"subscription order",
         [](Event<int>& e, Listener& a, Listener& b) {
             e.Add(&b, &Listener::OnValue);
             e.Add(&a, &Listener::OnValue);
         },
         {"b1", "a1"},
         {"b2", "a2"}},
        {"duplicate is called twice",
         [](Event<int>& e, Listener& a, Listener&) {
             e.Add(&a, &Listener::OnValue);
             e.Add(&a, &Listener::OnValue);
         },
         {"a1", "a1"},
         {"a2", "a2"}},
        {"remove takes the latest match",
         [](Event<int>& e, Listener& a, Listener& b) {
             e.Add(&a, &Listener::OnValue);
             e.Add(&b, &Listener::OnValue);
             e.Add(&a, &Listener::OnValue);
             // The list is a, b, a and the last a goes, which leaves a, b. Removing the first
             // match instead would give b1, a1.
             e.Remove(&a, &Listener::OnValue);
         },
         {"a1", "b1"},
         {"a2", "b2"}},
        {"removing an absent listener does nothing",
         [](Event<int>& e, Listener& a, Listener& b) {
             e.Add(&a, &Listener::OnValue);
             e.Remove(&b, &Listener::OnValue);
         },
         {"a1"},
         {"a2"}},
        {"added during a raise is called next time",
         [](Event<int>& e, Listener& a, Listener& b) {
             // The raise works from the listeners present when it began, so b is added too late
             // for 1 and is first heard with 2. The test on v keeps the second raise from
             // subscribing b again.
             e.Add(&a, [&e, &a, &b](int v) {
                 a.OnValue(v);
                 if (v == 1) {
                     e.Add(&b, &Listener::OnValue);
                 }
             });
         },
         {"a1"},
         {"a2", "b2"}},
        {"removed during a raise is still called this time",
         [](Event<int>& e, Listener& a, Listener& b) {
             // Here a runs first and removes b before its turn, yet b1 is still logged because b
             // was in the list when the raise began. In the second raise the same Remove finds
             // nothing and has no effect.
             e.Add(&a, [&e, &a, &b](int v) {
                 a.OnValue(v);
                 e.Remove(&b, &Listener::OnValue);
             });
             e.Add(&b, &Listener::OnValue);
         },
         {"a1", "b1"},
         {"a2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Listener a{&log, "a"};
        Listener b{&log, "b"};
        // Made anew for each case, as are the log and the listeners, so no subscription carries
        // over.
        Event<int> event;
        c.setUp(event, a, b);
        event.Raise(1);
        EXPECT_EQ(log, c.firstRaise);
        log.clear();
        event.Raise(2);
        EXPECT_EQ(log, c.secondRaise);
    }
}

TEST(EventTest, RaisingWithNoListenerDoesNothing) {
    Event<int> event;
    event.Raise(1);
    EXPECT_EQ(event.listenerCount(), 0u);
}

// Does nothing, so the log in the next test can only come from the Listener.
void FreeHandler(int) {}

TEST(EventTest, OwnersAndFunctionsAreToldApart) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<int> event;
    event.Add(&FreeHandler);
    event.Add(&a, &Listener::OnValue);
    event.Remove(&a);  // a token subscription of that address: none exists
    EXPECT_EQ(event.listenerCount(), 2u);
    // Removes the free function and leaves the member subscription, so raising 3 logs exactly
    // "a3".
    event.Remove(&FreeHandler);
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
}

// A component that listens; a call after it is freed writes through a dead this.
class Ear : public Component {
    RS_COMPONENT(Ear, Component)
public:
    // Borrowed from the test, which must keep the vector alive as long as the Ear can be called.
    // MakeEar sets it before the component is subscribed.
    std::vector<int>* heard = nullptr;
    void Hear(int value) { heard->push_back(value); }
};

class EventOwnerTest : public RuntimeTest {
protected:
    Ear* MakeEar(const char* name, std::vector<int>* heard) {
        Ear* ear = GameObject::Create(name)->AddComponent<Ear>();
        ear->heard = heard;
        return ear;
    }
    // Frees the object at once instead of at the end of the frame.
    void DestroyNow(GameObject* object) {
        Destroy(object);
        // Destroy only marks the object; the flush is what frees it, so a listener can do this in
        // the middle of a raise.
        engine.world().FlushDestroyed();
    }
};

// Covers both ways to subscribe, each with the owner freed before the raise and during it. Unlike
// a listener that was merely removed during a raise, a freed owner must be skipped even in the
// raise already running.
TEST_F(EventOwnerTest, AComponentDestroyedWithoutUnsubscribingIsNeverCalled) {
    struct Case {
        const char* name;
        bool method;       // subscribed by member function, else by a callback with its owner
        bool duringRaise;  // freed by an earlier listener of the same raise, else before it
    };
    const Case cases[] = {
        {"member function, destroyed before the raise", true, false},
        {"callback, destroyed before the raise", false, false},
        {"member function, destroyed by an earlier listener", true, true},
        {"callback, destroyed by an earlier listener", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> goneHeard;
        std::vector<int> keptHeard;
        Ear* gone = MakeEar("gone", &goneHeard);
        Ear* kept = MakeEar("kept", &keptHeard);
        // Fetched while gone is alive, so the callback below can hold the object pointer and need
        // not go through the component.
        GameObject* goneObject = gone->gameObject();
        Event<int> event;
        if (c.duringRaise) {
            // Subscribed first so that it runs before gone has its turn. Its owner is the fixture,
            // which outlives the event.
            event.Add(this, [this, goneObject](int value) {
                // Only the first raise may destroy the object; by the second, goneObject points to
                // freed memory.
                if (value == 1) {
                    DestroyNow(goneObject);
                }
            });
        }
        if (c.method) {
            event.Add(gone, &Ear::Hear);
            event.Add(kept, &Ear::Hear);
        } else {
            // The lambda holds a bare pointer, so the owner passed as first argument is what lets
            // the event know when to stop calling it.
            event.Add(gone, [gone](int value) { gone->Hear(value); });
            event.Add(kept, [kept](int value) { kept->Hear(value); });
        }
        if (!c.duringRaise) {
            DestroyNow(goneObject);
        }
        event.Raise(1);
        event.Raise(2);
        EXPECT_TRUE(goneHeard.empty());
        EXPECT_EQ(keptHeard, (std::vector<int>{1, 2})) << "a live owner is still called";
        // The dead owner's subscription must be gone after the two raises. With the destroying
        // callback there were three, leaving that callback and kept; without it there were two,
        // leaving kept alone.
        EXPECT_EQ(event.listenerCount(), c.duringRaise ? 2u : 1u);
        // The frame frees kept while keptHeard still exists, so the next case starts without
        // objects from this one.
        Destroy(kept->gameObject());
        Frames(1);
    }
}

// No frame or flush runs between Destroy and the second raise, so the Ear still exists and hears
// both values. Being freed ends a subscription; being inactive or marked does not.
TEST_F(EventOwnerTest, AnOwnerMerelyDeactivatedOrToBeDestroyedIsStillCalled) {
    std::vector<int> heard;
    Ear* ear = MakeEar("ear", &heard);
    Event<int> event;
    event.Add(ear, &Ear::Hear);
    ear->gameObject()->SetActive(false);
    event.Raise(1);
    Destroy(ear->gameObject());
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}))
        << "until the object is freed it is the owner's to unsubscribe";
}

TEST_F(EventOwnerTest, AnOwnerRemovesItsCallbackByItsAddress) {
    std::vector<int> heard;
    Ear* ear = MakeEar("ear", &heard);
    Event<int> event;
    event.Add(ear, [ear](int value) { ear->Hear(value); });
    // Lambdas cannot be compared, so the owner's address given to Add serves as the key to remove
    // one. A member function subscription needs the function as well.
    event.Remove(ear);
    event.Raise(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(event.listenerCount(), 0u);
}

}  // namespace
}  // namespace rs::test
