/*
 * Steps particle systems, trails and lines by fixed amounts of time and checks how many particles
 * or points exist and where. Particle tests take an inactive emitter from the fixture, fill in its
 * settings, activate it and count after each batch of frames. Several of them hide an object and
 * show it again, as a pool does, and expect a fresh start without leftovers.
 */
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/Time.h"
#include "render/RenderFixture.h"

namespace rs::test {
namespace {

class ParticleTest : public HeadlessTest {
protected:
    // Returns the system on an inactive object; the test must activate it once its settings are
    // complete, or play on awake would start too early. The rate is 0 and the lifetime is exactly
    // 1 s, so the counts come from bursts alone unless a test changes that.
    ParticleSystem* Emitter(bool playOnAwake = true) {
        GameObject* object = GameObject::Create("Emitter");
        object->SetActive(false);  // settings first, as a template would have them
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = playOnAwake;
        system->rateOverTime = 0.0f;
        system->startLifetime = {1.0f, 1.0f};
        system->duration = 2.0f;
        return system;
    }
};

TEST_F(ParticleTest, BurstsLeaveOncePerCycleAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* system = Emitter();
    // Each entry is a time within the cycle and a number of particles.
    system->bursts = {{0.0f, 10}, {0.5f, 5}};
    system->gameObject()->SetActive(true);
    Frames(1, 0.1f);
    EXPECT_EQ(system->particleCount(), 10);
    Frames(5, 0.1f);  // 0.6 s
    EXPECT_EQ(system->particleCount(), 15);
    // The five from the burst at 0.5 s live until about 1.5 s, so they are what remains.
    Frames(6, 0.1f);  // 1.2 s: the first ten are gone
    EXPECT_EQ(system->particleCount(), 5);
    // The five are gone as well by now; the ten come from the cycle that began at 2 s.
    Frames(9, 0.1f);  // 2.1 s: a new cycle began with its burst
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleTest, RateEmitsOverTimeUntilStoppedOrSwitchedOff) {
    ParticleSystem* system = Emitter();
    system->rateOverTime = 20.0f;
    // Lifetime and cycle are far longer than the 3 s of this test, so no particle dies and no
    // cycle ends while counting.
    system->startLifetime = {10.0f, 10.0f};
    system->duration = 100.0f;
    system->gameObject()->SetActive(true);
    // 20 per second over 1 s gives 20.
    Frames(10, 0.1f);
    EXPECT_EQ(system->particleCount(), 20);
    system->SetEmissionEnabled(false);
    Frames(10, 0.1f);
    EXPECT_EQ(system->particleCount(), 20);
    EXPECT_FALSE(system->isEmitting());
    // Emission is allowed again first, so that only Stop can be what keeps the count at 20.
    system->SetEmissionEnabled(true);
    system->Stop();
    Frames(10, 0.1f);
    EXPECT_EQ(system->particleCount(), 20);
    EXPECT_TRUE(system->isPlaying()) << "living particles keep a stopped system playing";
    // With true the living particles are removed too, and without them the system counts as
    // stopped at once.
    system->Stop(true);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleTest, NonLoopingSystemEndsAndPlayStartsItAgain) {
    ParticleSystem* system = Emitter(false);
    system->looping = false;
    system->duration = 0.5f;
    system->bursts = {{0.0f, 3}};
    system->gameObject()->SetActive(true);
    Frames(3, 0.1f);
    EXPECT_EQ(system->particleCount(), 0) << "not played on awake";
    system->Play();
    // Two seconds cover the 0.5 s cycle and the 1 s lifetime, so the system has stopped by itself.
    Frames(20, 0.1f);
    EXPECT_TRUE(system->isStopped());
    // Playing again starts from time 0, which brings the burst at 0 once more.
    system->Play();
    Frames(1, 0.1f);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleTest, EffectShownAgainRestartsWithItsFirstBurstAndNoOldParticles) {
    struct Case {
        const char* name;
        bool hideParent;  // the emitter sits on a child of the object the pool hides
        bool worldSpace;
    };
    for (const Case& c : {Case{"own object", false, false}, Case{"child of hidden object", true, false},
                          Case{"world space", false, true}}) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = Emitter();
        system->worldSpace = c.worldSpace;
        system->bursts = {{0.0f, 10}, {0.5f, 5}};
        // Long enough that old particles would still be alive after the restart: if they were
        // kept, the count would be 25 instead of 10.
        system->startLifetime = {3.0f, 3.0f};
        GameObject* shown = system->gameObject();
        if (c.hideParent) {
            shown = GameObject::Create("Effect");
            system->transform()->SetParent(shown->transform(), false);
        }
        system->gameObject()->SetActive(true);
        Frames(7, 0.1f);  // 0.7 s: both bursts are out
        ASSERT_EQ(system->particleCount(), 15);

        shown->SetActive(false);
        EXPECT_EQ(system->particleCount(), 0) << "a hidden effect keeps nothing";
        EXPECT_TRUE(system->isStopped());
        shown->SetActive(true);
        // Had the clock gone on from 0.7 s, the burst at time 0 would not be due in this step.
        Frames(1, 0.1f);
        EXPECT_EQ(system->particleCount(), 10) << "the time-0 burst, once";
        Frames(3, 0.1f);  // 0.4 s into the new cycle
        EXPECT_EQ(system->particleCount(), 10);
        Frames(2, 0.1f);  // 0.6 s
        EXPECT_EQ(system->particleCount(), 15) << "the cycle began again at the enable";
    }
}

TEST_F(ParticleTest, EffectNotPlayedOnAwakeStaysStoppedWhenShownAgain) {
    ParticleSystem* system = Emitter(false);
    system->bursts = {{0.0f, 4}};
    system->gameObject()->SetActive(true);
    // Started by hand, and that start must not be repeated when the object is shown again.
    system->Play();
    Frames(2, 0.1f);
    ASSERT_EQ(system->particleCount(), 4);
    system->gameObject()->SetActive(false);
    system->gameObject()->SetActive(true);
    Frames(2, 0.1f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleTest, FinishedOneShotPlaysAgainWhenShownAgain) {
    ParticleSystem* system = Emitter();
    system->looping = false;
    system->duration = 0.3f;
    system->rateOverTime = 10.0f;
    system->bursts = {{0.0f, 6}};
    system->gameObject()->SetActive(true);
    // Six from the burst and 0.3 s at 10 per second make 9. All are younger than 1 s, so none has
    // died.
    Frames(5, 0.1f);  // the cycle ended; its particles still live
    ASSERT_FALSE(system->isEmitting());
    ASSERT_EQ(system->particleCount(), 9);
    system->gameObject()->SetActive(false);
    system->gameObject()->SetActive(true);
    // 6 + 10 * 0.1 = 7, so neither the old particles nor the ended cycle carry over.
    Frames(1, 0.1f);
    EXPECT_EQ(system->particleCount(), 7) << "the burst and one tenth of a second of rate";
}

TEST_F(ParticleTest, StartSizeScalarOrPerAxisAndShapeScaleAndPosition) {
    ParticleSystem* system = Emitter(false);
    system->gameObject()->SetActive(true);
    system->shape = ParticleShape::Box;
    // A box 2 wide reaches 1 to each side in x and has no depth, so z is exactly the shape's
    // position of 5.
    system->shapeScale = {2.0f, 0.0f, 0.0f};
    system->shapePosition = {0.0f, 0.0f, 5.0f};
    system->startSpeed = {0.0f, 0.0f};
    system->SetStartSize(0.5f);
    // Emit works at once and without Play.
    system->Emit(20);
    // A new size applies to later particles; the first 20 keep 0.5, and the newest one is last in
    // the list.
    system->SetStartSize(glm::vec3(1, 2, 3));
    system->Emit(1);
    for (int i = 0; i < 20; ++i) {
        const auto& p = system->particles()[static_cast<size_t>(i)];
        EXPECT_EQ(p.size, glm::vec3(0.5f));
        EXPECT_LE(std::abs(p.position.x), 1.0f);
        EXPECT_FLOAT_EQ(p.position.z, 5.0f);
    }
    EXPECT_EQ(system->particles().back().size, glm::vec3(1, 2, 3));
}

TEST_F(ParticleTest, TimeScaleZeroFreezesParticlesAndColourFollowsTheirLife) {
    ParticleSystem* system = Emitter();
    system->bursts = {{0.0f, 4}};
    system->colorOverLifetime = true;
    system->startColor = {1, 1, 1, 1};
    system->lifetimeStartColor = {1, 0, 0, 1};
    system->lifetimeEndColor = {0, 0, 1, 0};
    system->gameObject()->SetActive(true);
    Frames(1, 0.1f);  // emitted at the end of this step
    // A quarter of the 1 s lifetime, so red has fallen to 0.75 and blue has risen to 0.25.
    Frames(1, 0.25f);
    Time::SetTimeScale(0.0f);
    // Ten seconds of frames would kill the particles if they aged at scale 0.
    Frames(100, 0.1f);
    EXPECT_EQ(system->particleCount(), 4);
    const glm::vec4 c = system->CurrentColor(system->particles().front());
    EXPECT_NEAR(c.r, 0.75f, 1e-4f);
    EXPECT_NEAR(c.b, 0.25f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleTest, TrailRecordsMovementForItsTimeAndStartsAfreshWhenShownAgain) {
    GameObject* object = GameObject::Create("Shot");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    // Five positions within 0.5 s, so the first has not expired when they are counted.
    for (int i = 0; i < 5; ++i) {
        object->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Frames(1, 0.1f);
    }
    EXPECT_EQ(trail->points().size(), 5u);
    Frames(5, 0.1f);  // standing still: old points expire
    EXPECT_LE(trail->points().size(), 1u);
    object->SetActive(false);
    // Moved while hidden: a point kept from before would be joined to the new place by a long
    // streak.
    object->transform()->SetPosition({100, 0, 0});
    object->SetActive(true);
    EXPECT_TRUE(trail->points().empty()) << "no streak from the old place";
}

TEST_F(ParticleTest, LinePointsSetEachFrameAndLocalSpaceFollowsTheObject) {
    GameObject* object = GameObject::Create("Beam");
    object->transform()->SetPosition({10, 0, 0});
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 5});
    // The line has two points, so index 7 is ignored; reading a bad index gives zero.
    line->SetPosition(7, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 0, 5));
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(0, 0, 5));
    // The stored points stay the same but are now relative to the object at x = 10, so (0, 0, 5)
    // becomes (10, 0, 5).
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(10, 0, 5));
}

}  // namespace
}  // namespace rs::test
