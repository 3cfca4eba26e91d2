#include "RuntimeFixture.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"

namespace rs::test {
namespace {

// Where in a frame the time scale is changed.
enum class Changer { FixedUpdate, Update, Routine };

// Changes the time scale once, at the step it is told, in the frame it is armed for.
class ScaleChanger : public Component {
    RS_COMPONENT(ScaleChanger, Component)
public:
    Changer where = Changer::Update;
    float scale = 0;
    bool armed = false;
    int fixedStepsWhileArmed = 0;
    float lateStep = -1;

    void Arm() {
        armed = true;
        fixedStepsWhileArmed = 0;
        if (where == Changer::Routine) {
            StartRoutine(ChangeAtNextRoutineStep());
        }
    }

protected:
    void FixedUpdate() override {
        if (!armed) {
            return;
        }
        ++fixedStepsWhileArmed;
        if (where == Changer::FixedUpdate && fixedStepsWhileArmed == 1) {
            Time::SetTimeScale(scale);
        }
    }
    void Update() override {
        if (armed && where == Changer::Update) {
            Time::SetTimeScale(scale);
        }
    }
    void LateUpdate() override {
        if (armed) {
            lateStep = Time::deltaTime();
            armed = false;
        }
    }

private:
    Routine ChangeAtNextRoutineStep() {
        co_await NextFrame();
        Time::SetTimeScale(scale);
    }
};

// Notes the game step each frame's facilities are handed after Update and the routines.
class StepProbe : public EngineSystem {
public:
    float afterUpdateStep = -1;
    void AfterUpdate(float dt) override { afterUpdateStep = dt; }
};

// A pause (or a restart) asked for in the middle of a frame holds for every step of that frame
// after it: the facilities after update (tweens among them), LateUpdate and the fixed steps still
// due are not run on the step the frame began with.
TEST(TimeScaleTest, AChangeDuringAFrameHoldsForTheStepsAfterItInThatFrame) {
    struct Case {
        const char* name;
        Changer where;
        float from;
        float to;
    };
    const Case cases[] = {
        {"pause in FixedUpdate", Changer::FixedUpdate, 1, 0},
        {"pause in Update", Changer::Update, 1, 0},
        {"pause in a routine", Changer::Routine, 1, 0},
        {"half speed in a routine", Changer::Routine, 1, 0.5f},
        {"restart in Update", Changer::Update, 0, 1},
        {"restart in a routine", Changer::Routine, 0, 1},
    };
    constexpr float kFrame = 0.1f;  // five fixed steps due each frame at full speed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        StepProbe probe;
        engine.AddSystem(&probe);
        auto* changer = GameObject::Create("changer")->AddComponent<ScaleChanger>();
        changer->where = c.where;
        changer->scale = c.to;
        Time::SetTimeScale(c.from);
        engine.Tick(kFrame);
        changer->Arm();
        engine.Tick(kFrame);
        EXPECT_FLOAT_EQ(probe.afterUpdateStep, kFrame * c.to) << "the facilities' step";
        EXPECT_FLOAT_EQ(changer->lateStep, kFrame * c.to) << "LateUpdate's step";
        if (c.where == Changer::FixedUpdate) {
            EXPECT_EQ(changer->fixedStepsWhileArmed, 1) << "no fixed step after the pause";
        }
        engine.Tick(kFrame);
        EXPECT_FLOAT_EQ(probe.afterUpdateStep, kFrame * c.to) << "and the next frame's";
        Time::SetTimeScale(1);
        engine.world().DestroyAll();
        engine.RemoveSystem(&probe);
    }
}

}  // namespace
}  // namespace rs::test
