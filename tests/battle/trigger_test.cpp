/*
 * Checks what a trigger sets up when its object is activated and what it does when fired. A test
 * builds the trigger on an inactive object, fills in its fields and then activates it, which runs
 * the creation and enable steps. Triggered() is called directly, without any physics contact.
 * Results are read from the headless audio backend, from the effect pools and from the trigger's
 * own object.
 */
#include <memory>

#include "BattleFixture.h"
#include "core/framework/AudioManager.h"
#include "core/framework/Trigger.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/ComponentRegistry.h"

namespace battle_test {
namespace {

// A kind that moves the player and so shows its second effect at the destination.
class TeleportLikeTrigger : public Corvex::Trigger {
    RS_COMPONENT(TeleportLikeTrigger, Corvex::Trigger)
public:
    // The base trigger ignores its second effect unless a kind answers true here.
    bool UseAltTriggerEffectObj() const override { return true; }
};

// A kind with an enable step of its own, as the skill objects and pickups have.
class OwnEnableTrigger : public Corvex::Trigger {
    RS_COMPONENT(OwnEnableTrigger, Corvex::Trigger)
public:
    int enables = 0;

protected:
    // Does not call the base version, so the base enable step is skipped and this counter is the
    // sole effect of enabling.
    void OnEnable() override { ++enables; }
};

class TriggerTest : public BattleTest {
protected:
    TriggerTest() : audio(rs::AudioSystem::CreateHeadless()) { engine.AddSystem(audio.get()); }
    // The engine holds a plain pointer to the audio system, so it is taken out here, before the
    // audio member is destroyed.
    ~TriggerTest() override { engine.RemoveSystem(audio.get()); }

    // The cast holds because the constructor creates the system with CreateHeadless.
    rs::HeadlessAudioBackend& heard() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }

    static rs::GameObject* EffectTemplate(const std::string& name) {
        rs::GameObject* effect = rs::GameObject::Create(name);
        // Kept inactive so the template itself is not shown; the tests look at the copies the pool
        // hands out.
        effect->SetActive(false);
        return effect;
    }

    // Returns the trigger on an inactive object. The caller must set its fields first and activate
    // it afterwards, since creation and enabling read them at that moment. Pass withMesh as false
    // to leave out the renderer.
    template <class T = Corvex::Trigger>
    static T* MakeTrigger(const glm::vec3& position, bool withMesh = true) {
        rs::GameObject* object = rs::GameObject::Create("Trigger");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        if (withMesh) {
            object->AddComponent<rs::MeshRenderer>();
        }
        T* trigger = object->AddComponent<T>();
        return trigger;
    }

    std::unique_ptr<rs::AudioSystem> audio;
};

TEST_F(TriggerTest, AMeshWithoutColliderBecomesAnInvisibleBoxTriggerOnTheTriggerLayer) {
    Corvex::Trigger* trigger = MakeTrigger(glm::vec3(1, 0, 2));
    // Activation is what adds the box, hides the mesh and sets the layer; nothing has fired yet.
    trigger->gameObject()->SetActive(true);

    EXPECT_EQ(trigger->gameObject()->layer(), 12);
    EXPECT_FALSE(trigger->GetComponent<rs::MeshRenderer>()->enabled());
    auto* box = trigger->GetComponent<rs::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, glm::vec3(1.0f));
    EXPECT_EQ(trigger->GetEditorDescription(),
              "Trigger base class is not intended to be used use child class instead");
}

TEST_F(TriggerTest, AnAuthoredColliderIsKeptAndMadeATrigger) {
    Corvex::Trigger* trigger = MakeTrigger(glm::vec3(0.0f), false);
    // Added before activation, so the trigger finds a collider already there and does not add a
    // box of its own.
    auto* sphere = trigger->gameObject()->AddComponent<rs::SphereCollider>();
    trigger->gameObject()->SetActive(true);

    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_EQ(trigger->GetComponent<rs::BoxCollider>(), nullptr);
}

TEST_F(TriggerTest, FiredWithDefaultsPlaysItsClipShowsItsEffectAtTheEnablePositionAndGoes) {
    // The clip is heard only if an AudioManager exists in the scene; the next test leaves it out
    // and hears nothing.
    rs::GameObject::Create("Sound")->AddComponent<Corvex::AudioManager>();
    rs::GameObject* effect = EffectTemplate("Flash");
    Corvex::Trigger* trigger = MakeTrigger(glm::vec3(3, 0, 4));
    trigger->triggeredSFX = "Gate";
    trigger->triggerEffObj = effect;
    trigger->gameObject()->SetActive(true);
    rs::GameObject* triggerObject = trigger->gameObject();
    // A Ref turns false once its object is destroyed, so it can be tested later, where the plain
    // pointer would dangle.
    rs::Ref<rs::GameObject> alive(triggerObject);
    // Moved after its enable: the effect still appears where it was enabled.
    triggerObject->transform()->SetPosition(glm::vec3(-8, 0, 0));

    trigger->Triggered();

    EXPECT_EQ(heard().CountOf("Gate"), 1);
    Pool& pool = ObjectPoolManager::instance->poolList.at(
        static_cast<size_t>(ObjectPoolManager::instance->GetPoolID(effect)));
    ASSERT_EQ(pool.activeList.size(), 1u);
    rs::GameObject* shown = pool.activeList.front().get();
    EXPECT_EQ(shown->transform()->position(), glm::vec3(3, 0, 4));
    // The trigger's own object is gone after one more frame, while the effect lives on in its
    // pool.
    Frames(1);
    EXPECT_FALSE(alive) << "the trigger removes its own object";
    // Stops just short of the 2 s return time; the 0.2 s below then carries the clock past it.
    Seconds(1.9f);
    EXPECT_TRUE(shown->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(shown->activeSelf()) << "the effect went back to the pool after 2 s";
    EXPECT_TRUE(pool.activeList.empty());
}

TEST_F(TriggerTest, WithoutAutoReturnTheEffectStaysOutAndWithoutSoundPlayerNothingIsHeard) {
    rs::GameObject* effect = EffectTemplate("Flash");
    Corvex::Trigger* trigger = MakeTrigger(glm::vec3(0.0f));
    trigger->triggeredSFX = "Gate";
    trigger->triggerEffObj = effect;
    // With both flags off, neither the effect nor the trigger is removed, so the two calls leave
    // two active copies even after 10 s.
    trigger->autoDestroyEffObj = false;
    trigger->destroyedAfterTriggered = false;
    trigger->gameObject()->SetActive(true);

    trigger->Triggered();
    trigger->Triggered();
    Seconds(10);

    EXPECT_EQ(heard().CountOf("Gate"), 0);
    // Only one template is in use here, so its pool is the first in the list.
    Pool& pool = ObjectPoolManager::instance->poolList.front();
    EXPECT_EQ(pool.activeList.size(), 2u) << "fires on every call while it is kept";
    EXPECT_TRUE(trigger->gameObject()->activeSelf());
}

TEST_F(TriggerTest, TheSecondEffectAppearsAtTheDestinationOnlyForKindsThatUseIt) {
    struct Case {
        bool teleportKind;
        size_t expectedAlt;
    };
    // Each round makes its own template and so its own pool, which is why the pool is looked up by
    // id rather than taken from the front.
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        rs::GameObject* alt = EffectTemplate("Arrival");
        Corvex::Trigger* trigger =
            c.teleportKind ? MakeTrigger<TeleportLikeTrigger>(glm::vec3(0.0f)) : MakeTrigger(glm::vec3(0.0f));
        trigger->altTriggerEffObj = alt;
        trigger->targetEffPos = glm::vec3(10, 0, -5);
        trigger->gameObject()->SetActive(true);
        trigger->Triggered();

        Pool& pool = ObjectPoolManager::instance->poolList.at(
            static_cast<size_t>(ObjectPoolManager::instance->GetPoolID(alt)));
        ASSERT_EQ(pool.activeList.size(), c.expectedAlt) << c.teleportKind;
        if (c.expectedAlt == 1) {
            EXPECT_EQ(pool.activeList.front()->transform()->position(), glm::vec3(10, 0, -5));
        }
        // Holds for the plain kind too: its second effect is prepared at enable although it is
        // never shown.
        EXPECT_EQ(pool.GetTotalObjectCount(), 1) << "pre-warmed once at enable and reused";
    }
}

TEST_F(TriggerTest, AKindReplacingTheEnableStepKeepsItsRendererAndColliderAsAuthored) {
    rs::GameObject* effect = EffectTemplate("Flash");
    // The mesh is present and there is no collider, the same start that gives a plain trigger its
    // box, so the differences below come from the replaced enable step.
    auto* trigger = MakeTrigger<OwnEnableTrigger>(glm::vec3(2, 0, 2));
    trigger->triggerEffObj = effect;
    trigger->gameObject()->SetActive(true);

    EXPECT_EQ(trigger->enables, 1);
    EXPECT_EQ(trigger->gameObject()->layer(), 12) << "the creation step still runs";
    EXPECT_TRUE(trigger->GetComponent<rs::MeshRenderer>()->enabled());
    EXPECT_EQ(trigger->GetComponent<rs::Collider>(), nullptr);
    // The enable position is recorded by the base enable step, so it stays at zero although the
    // object stands at (2, 0, 2).
    EXPECT_EQ(trigger->effPos, glm::vec3(0.0f));
    // The pool manager comes into being with the first pooled template, so a null instance proves
    // that the effect was not prepared.
    EXPECT_EQ(ObjectPoolManager::instance.get(), nullptr) << "nothing was pre-warmed";
}

TEST_F(TriggerTest, ListenersAreAddedInOrderAndNotCalledByTheFiredStep) {
    Corvex::Trigger* trigger = MakeTrigger(glm::vec3(0.0f));
    int calls = 0;
    // Both listeners share one counter, so a call to either of them would show up in it.
    trigger->SetTriggerCallback([&](Corvex::Trigger*) { ++calls; });
    trigger->SetTriggerCallback([&](Corvex::Trigger*) { ++calls; });
    trigger->gameObject()->SetActive(true);
    trigger->Triggered();

    EXPECT_EQ(trigger->triggerCallbackList.size(), 2u);
    // Triggered() stores no result here and leaves the list alone; a kind that wants its listeners
    // told has to call them itself.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace battle_test
