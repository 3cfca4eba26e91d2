#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"

namespace rs::test {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
};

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

void FreeHandler(int) {}

TEST(EventTest, OwnersAndFunctionsAreToldApart) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<int> event;
    event.Add(&FreeHandler);
    event.Add(&a, &Listener::OnValue);
    event.Remove(&a);  // a token subscription of that address: none exists
    EXPECT_EQ(event.listenerCount(), 2u);
    event.Remove(&FreeHandler);
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
}

}  // namespace
}  // namespace rs::test
