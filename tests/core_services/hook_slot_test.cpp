#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/World.h"

namespace core_test {
namespace {

// A hook as later subsystems provide them: neutral answer 0.
class CounterHook {
public:
    virtual ~CounterHook() = default;
    virtual int Count() const { return 0; }
};

using Slot = Corvex::HookSlot<CounterHook>;

// Installs itself when awake; uninstalls only when told to, so a test can forget it.
class CounterOwner : public rs::Component, public CounterHook {
    RS_COMPONENT(CounterOwner, rs::Component)
public:
    int count = 7;
    bool uninstallOnDestroy = false;
    int Count() const override { return count; }

protected:
    void Awake() override { Slot::Install(this); }
    void OnDestroy() override {
        if (uninstallOnDestroy) {
            Slot::Uninstall(this);
        }
    }
};

// A hook that is not an engine object: it stays until it is uninstalled.
struct PlainCounter : CounterHook {
    int Count() const override { return 3; }
};

class HookSlotTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Slot::Uninstall(&Slot::Get());  // a failed test must not leave a hook for the next one
    }
};

TEST_F(HookSlotTest, ADestroyedComponentOwnerFallsBackToTheNeutralHook) {
    for (const bool uninstalls : {false, true}) {
        SCOPED_TRACE(uninstalls ? "uninstalls itself" : "forgets to uninstall");
        CounterOwner* owner = rs::GameObject::Create("owner")->AddComponent<CounterOwner>();
        owner->uninstallOnDestroy = uninstalls;
        ASSERT_TRUE(Slot::Installed());
        EXPECT_EQ(Slot::Get().Count(), 7);
        rs::Destroy(owner->gameObject());
        EXPECT_EQ(Slot::Get().Count(), 7) << "still the owner's until the end of the frame";
        Frames(1);
        EXPECT_FALSE(Slot::Installed());
        EXPECT_EQ(Slot::Get().Count(), 0);
    }
}

TEST_F(HookSlotTest, ALaterOwnerReplacesADestroyedOne) {
    rs::GameObject* first = rs::GameObject::Create("first");
    first->AddComponent<CounterOwner>();
    rs::Destroy(first);
    Frames(1);
    CounterOwner* second = rs::GameObject::Create("second")->AddComponent<CounterOwner>();
    second->count = 9;
    EXPECT_EQ(Slot::Get().Count(), 9);
}

TEST_F(HookSlotTest, APlainHookStaysInstalledUntilUninstalled) {
    PlainCounter plain;
    Slot::Install(&plain);
    Frames(1);
    EXPECT_EQ(Slot::Get().Count(), 3);
    Slot::Uninstall(&plain);
    EXPECT_FALSE(Slot::Installed());
    EXPECT_EQ(Slot::Get().Count(), 0);
}

}  // namespace
}  // namespace core_test
