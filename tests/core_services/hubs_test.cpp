/*
 * Checks how the two event hubs treat their listeners, by running one table of rules against a
 * selection of their events. Adapt hides the different argument lists behind three plain
 * functions, so a rule can subscribe, unsubscribe and raise without knowing the event. The events
 * are shared by the whole process, so each rule and test has to remove what it subscribed. The
 * remaining tests raise events with nobody listening, check that arguments arrive unchanged and
 * pin the layer numbers.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/Arx.h"
#include "core/services/MyEventManager.h"

namespace core_test {
namespace {

// One event of either hub, reduced to what the snapshot rules need: subscribe a callback under a
// token, unsubscribe the latest subscription of a token, and raise.
struct HubEvent {
    const char* name;
    std::function<void(const void* token, std::function<void()> callback)> add;
    std::function<void(const void* token)> remove;
    std::function<void()> raise;
};

// Args is deduced from both the event and the raising function, so the two must agree on their
// signature. Values is a separate pack, so a given value only has to convert to the parameter
// type. The values are copied into the closure, while the event is held by reference and must
// outlive the result.
template <class... Args, class... Values>
HubEvent Adapt(const char* name, rs::Event<Args...>& event, void (*raise)(Args...), Values... values) {
    return {name,
            [&event](const void* token, std::function<void()> callback) {
                // The wrapper drops the arguments, which lets one callback type serve events of
                // any signature.
                event.Add(token, [callback](Args...) { callback(); });
            },
            [&event](const void* token) { event.Remove(token); }, [raise, values...] { raise(values...); }};
}

// Picks events with no, one and two arguments, so the rules run over differing signatures.
std::vector<HubEvent> BothHubs() {
    return {
        Adapt("Arx::onGameOverE", Corvex::Arx::onGameOverE, &Corvex::Arx::GameOver, true),
        Adapt("Arx::onCameraShakeE", Corvex::Arx::onCameraShakeE, &Corvex::Arx::CameraShake, 0.5f),
        Adapt("Arx::onReloadingE", Corvex::Arx::onReloadingE, &Corvex::Arx::Reloading),
        Adapt("Arx::onNewWeaponE", Corvex::Arx::onNewWeaponE, &Corvex::Arx::NewWeapon,
              static_cast<Corvex::Weapon*>(nullptr), 2),
        Adapt("MyEventManager::EvtWinLose", MyEventManager::EvtWinLose, &MyEventManager::OnWinLose, false),
        Adapt("MyEventManager::ClickUpgradeSkill", MyEventManager::ClickUpgradeSkill,
              &MyEventManager::OnClickUpgradeSkill, 7),
        Adapt("MyEventManager::StartNewWaveEvt", MyEventManager::StartNewWaveEvt, &MyEventManager::OnNewWave),
        Adapt("MyEventManager::EventShowMessage", MyEventManager::EventShowMessage,
              &MyEventManager::OnEventShowMessage, std::string("Txt_NotRes")),
    };
}

using Calls = std::vector<std::string>;

struct Rule {
    const char* name;
    // Runs the rule on one event; returns the calls of the raises it makes.
    std::function<Calls(const HubEvent&)> run;
    Calls expected;
};

int kA = 0, kB = 0, kC = 0;  // distinct addresses serve as listener tokens

// The callbacks refer to a local list of the rule that made them. A subscription left behind would
// be called by the next rule on that event and write to a list that no longer exists, so each rule
// cleans up before it returns.
std::vector<Rule> SnapshotRules() {
    return {
        {"no subscriber: nothing happens",
         [](const HubEvent& e) {
             e.raise();
             return Calls{};
         },
         {}},
        {"listeners run in subscription order",
         [](const HubEvent& e) {
             Calls calls;
             e.add(&kB, [&] { calls.push_back("B"); });
             e.add(&kA, [&] { calls.push_back("A"); });
             e.raise();
             e.remove(&kA);
             e.remove(&kB);
             return calls;
         },
         {"B", "A"}},
        {"subscribed twice is called twice; unsubscribing removes one",
         [](const HubEvent& e) {
             Calls calls;
             e.add(&kA, [&] { calls.push_back("A1"); });
             e.add(&kA, [&] { calls.push_back("A2"); });
             e.raise();
             // Takes away the latest subscription, A2. The first raise gave A1 and A2, the second
             // gives A1 and the third nothing, hence A1, A2, A1.
             e.remove(&kA);
             e.raise();
             e.remove(&kA);
             e.raise();
             return calls;
         },
         {"A1", "A2", "A1"}},
        {"unsubscribing an absent listener does nothing",
         [](const HubEvent& e) {
             Calls calls;
             e.add(&kA, [&] { calls.push_back("A"); });
             // B never subscribed; A's subscription must survive this.
             e.remove(&kB);
             e.raise();
             e.remove(&kA);
             return calls;
         },
         {"A"}},
        {"a listener added during a raise is first called by the next raise",
         [](const HubEvent& e) {
             Calls calls;
             e.add(&kA, [&] {
                 calls.push_back("A");
                 // Runs inside the first raise, which already has its set of listeners, so B stays
                 // silent until the second. A is gone by then, which leaves A, B.
                 e.add(&kB, [&] { calls.push_back("B"); });
             });
             e.raise();
             e.remove(&kA);
             e.raise();
             e.remove(&kB);
             // One removal matches the single time A ran; the other finds nothing, and would clear
             // a second B had A been called twice.
             e.remove(&kB);
             return calls;
         },
         {"A", "B"}},
        {"a listener removed during a raise is still called by that raise",
         [](const HubEvent& e) {
             Calls calls;
             e.add(&kA, [&] {
                 calls.push_back("A");
                 // The first raise still calls B from its snapshot and the second finds only A,
                 // giving A, B, A. B therefore needs no removal at the end.
                 e.remove(&kB);
             });
             e.add(&kB, [&] { calls.push_back("B"); });
             e.raise();
             e.raise();
             e.remove(&kA);
             return calls;
         },
         {"A", "B", "A"}},
        {"a listener disabled and enabled again is called once per raise",
         [](const HubEvent& e) {
             Calls calls;
             // Stands for a component that subscribes when enabled and unsubscribes when disabled.
             // A disable that left its subscription behind would show up as a second C.
             const auto enable = [&] { e.add(&kC, [&] { calls.push_back("C"); }); };
             const auto disable = [&] { e.remove(&kC); };
             enable();
             disable();
             enable();
             e.raise();
             disable();
             e.raise();
             return calls;
         },
         {"C"}},
    };
}

TEST(EventHubs, SnapshotRulesHoldForEveryEventOfBothHubs) {
    for (const HubEvent& event : BothHubs()) {
        for (const Rule& rule : SnapshotRules()) {
            // Names the event and the rule in a failure, as one assertion serves all the pairs.
            SCOPED_TRACE(std::string(event.name) + ": " + rule.name);
            EXPECT_EQ(rule.run(event), rule.expected);
        }
    }
}

TEST(EventHubs, EveryRaiseWithoutSubscriberDoesNothing) {
    using Corvex::Arx;
    // For most of these calls the test is simply that they return; null pointers are passed where
    // an object is expected.
    Arx::OnGameMessage("m");
    Arx::GameOver(true);
    Arx::ObjectiveCompleted();
    Arx::TimeWarning();
    Arx::TimeUp();
    Arx::NewUnit(nullptr);
    Arx::GainEffect(nullptr);
    Arx::ResetAllEffect();
    Arx::PlayerDamaged(3);
    Arx::PlayerDestroyed();
    Arx::PlayerRespawned();
    Arx::Reloading();
    Arx::SwitchWeapon(nullptr);
    Arx::SwitchAbility(nullptr);
    Arx::NewAbility(nullptr, 0);
    Arx::NewWeapon(nullptr, 0);
    Arx::FireFail("f");
    Arx::FireAltFail("f");
    Arx::AbilityActivationFailFail("f");
    Arx::PlayerLevelUp(nullptr);
    Arx::OnPerkCurrency(1);
    Arx::PerkPurchased(nullptr);
    Arx::CameraShake(1);
    MyEventManager::OnChooseSkillEvent(1);
    MyEventManager::OnClickItemDetail(1);
    MyEventManager::OnClickSelectMerge(1);
    MyEventManager::OnClickEquipClickEvt(1);
    MyEventManager::OnClickUpgradeItem(1);
    MyEventManager::OnClickUpgradeMaxItem(1);
    MyEventManager::OnChangeTabHome(1);
    MyEventManager::OnClickResetItem(1);
    MyEventManager::OnClickUpgradeSkill(1);
    MyEventManager::OnTankShooting();
    MyEventManager::OnKillEnemy(nullptr);
    MyEventManager::OnKillBoss(nullptr);
    MyEventManager::OnBossSpawn(nullptr);
    MyEventManager::OnEventShowMessage("Txt_NotRes");
    MyEventManager::OnEndWave();
    MyEventManager::OnNewWave();
    MyEventManager::OnChangeTopInfo();
    MyEventManager::OnWinLose(true);
    MyEventManager::OnWinDuel();
    MyEventManager::OnWinNoel();
    // The counts are unsigned, so their sum is 0 only if both are, which also shows that earlier
    // tests left no listener on these two events.
    EXPECT_EQ(Arx::onGameOverE.listenerCount() + MyEventManager::EvtWinLose.listenerCount(), 0u);
}

TEST(EventHubs, ArgumentsReachListenersUnchanged) {
    // Only the address matters, as the listener's identity. The listeners are removed before the
    // test ends because they write to local lists.
    int token = 0;
    std::vector<bool> wins;
    MyEventManager::EvtWinLose.Add(&token, [&](bool won) { wins.push_back(won); });
    MyEventManager::OnWinLose(true);
    MyEventManager::OnWinLose(false);
    MyEventManager::EvtWinLose.Remove(&token);
    EXPECT_EQ(wins, (std::vector<bool>{true, false})) << "each raise reaches the listener";
    std::vector<std::pair<Corvex::Ability*, int>> added;
    Corvex::Arx::onNewAbilityE.Add(&token, [&](Corvex::Ability* a, int i) { added.emplace_back(a, i); });
    Corvex::Arx::NewAbility(nullptr, 3);
    Corvex::Arx::onNewAbilityE.Remove(&token);
    // Stops the test before added[0] is read from an empty list.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].second, 3);
}

// The expected values are written out as literals, so renumbering a layer fails here and has to be
// a deliberate change.
TEST(FrameworkLayers, FixedNumbers) {
    using Corvex::Arx;
    EXPECT_EQ(Arx::GetLayerPlayer(), 8);
    EXPECT_EQ(Arx::GetLayerAIUnit(), 9);
    EXPECT_EQ(Arx::GetLayerShootObject(), 10);
    EXPECT_EQ(Arx::GetLayerCollectible(), 11);
    EXPECT_EQ(Arx::GetLayerTrigger(), 12);
    EXPECT_EQ(Arx::GetLayerTerrain(), 13);
}

}  // namespace
}  // namespace core_test
