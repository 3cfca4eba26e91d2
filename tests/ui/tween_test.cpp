/*
 * Checks the easing curves as plain functions, then runs tweens frame by frame and compares what
 * they wrote to transforms, colours and alphas. A typical case makes its objects, starts tweens
 * through the static Tweens calls and steps time with Quarter. The fixture's tweens member holds
 * the running ones, so its activeCount tells whether finished or killed tweens were dropped. Tween
 * values move as frames pass, while Complete takes effect within the call. Expected numbers are
 * elapsed time over duration, which is why tests that read a value partway set a linear ease.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"

namespace rs::test {
namespace {

// Adds a bare transform to animate and a fixed frame length to the UI fixture. Four quarters make
// one second of unscaled time, so a one-second tween ends exactly on the fourth frame and the
// tests can compare end values without a tolerance.
class TweenTest : public UiTest {
protected:
    Transform* Target() { return GameObject::Create("target")->transform(); }
    // Quarter-second frames keep the timing arithmetic exact.
    void Quarter(int count = 1) { Frames(count, 0.25f); }
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the eases by their numeric value, so the bound has to move if an ease is ever declared
    // after InOutElastic; otherwise that one goes unchecked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, KnownMidpointsAndOvershoot) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values come from the curve formulas. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, OutQuart
    // at 0.5 is 1 - 0.5^4 = 0.9375, and OutBounce reaches 1 for the first time at 1 / 2.75, where
    // its first arc lands.
    for (const Case& c :
         {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::InOutCubic, 0.25f, 0.0625f},
          Case{Ease::InQuart, 0.5f, 0.0625f}, Case{Ease::OutQuart, 0.5f, 0.9375f},
          Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::OutBounce, 1.0f / 2.75f, 1.0f}}) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    }
    // These curves leave the range 0 to 1 on the way, so an eased value can't be treated as a
    // fraction. Only the side is checked, which leaves the amount of overshoot free to be tuned.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f) << "in-back pulls back first";
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "out-back overshoots";
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.15f), 1.0f) << "out-elastic overshoots";
}

TEST_F(TweenTest, LinearMoveIsHalfwayAtHalfTimeAndExactAtTheEndWithOneCompletion) {
    Transform* t = Target();
    int completions = 0;
    Tweens::LocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Quarter(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f);
    EXPECT_EQ(completions, 0);
    Quarter(2);
    // Compared exactly, not within a tolerance: the last step has to land on the end value itself.
    // The callback count goes from 0 to 1 on this same frame.
    EXPECT_EQ(t->localPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    // One more second after the end shows that a finished tween neither fires again nor stays in
    // the system.
    Quarter(4);
    EXPECT_EQ(completions, 1) << "a finished tween is gone";
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesRun) {
    struct Case {
        const char* name;
        float timeScale;
        bool unscaled;
        float expectedX;
    };
    // Each case runs half a second of real time. At double speed that is a full scaled second, so
    // the move is already at 10; at scale 0 a scaled tween stays at 0 while an unscaled one
    // reaches 5.
    for (const Case& c : {Case{"scaled, paused", 0, false, 0}, Case{"unscaled, paused", 0, true, 5},
                          Case{"scaled, running", 1, false, 5}, Case{"unscaled, running", 1, true, 5},
                          Case{"scaled, double speed", 2, false, 10}}) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        Transform* t = Target();
        Tweens::LocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(c.unscaled);
        Quarter(2);
        EXPECT_NEAR(t->localPosition().x, c.expectedX, 1e-4f);
        // The paused tween would otherwise still be running when the next case changes the time
        // scale.
        tweens.KillAll();
    }
    // The scale is set on Time through a static call and not on this test's objects, so it is put
    // back to normal here.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
    Transform* t = Target();
    t->SetLocalPosition({2, 0, 0});
    Tweens::LocalMove(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Quarter(1);
    t->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    Quarter(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    Quarter(2);
    // Half of the one-second move has run since the delay ended: 4 + (6 - 4) * 0.5 = 5. Had the
    // start been read when the tween was made, the result would be 2 + (6 - 2) * 0.5 = 4.
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f);
}

TEST_F(TweenTest, RestartAndYoyoLoopsFollowTheirCountAndDirection) {
    Transform* restart = Target();
    Transform* yoyo = Target();
    int restartDone = 0, yoyoDone = 0;
    Tweens::LocalMove(restart, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] {
        ++restartDone;
    });
    Tweens::LocalMove(yoyo, {4, 0, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    Quarter(5);  // 1.25 s: second loop a quarter in
    // A quarter into the second loop, the restarting move has jumped back to 0 and covered 4 *
    // 0.25 = 1, while the yoyo is on its way back from 4 and stands at 4 * 0.75 = 3.
    EXPECT_FLOAT_EQ(restart->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(yoyo->localPosition().x, 3.0f);
    Quarter(3);  // 2 s: both done
    EXPECT_FLOAT_EQ(restart->localPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(yoyo->localPosition().x, 0.0f) << "a yoyo with an even count ends where it began";
    // The callback belongs to the whole tween, not to a loop: two loops give one completion.
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
}

TEST_F(TweenTest, EndlessYoyoNeverCompletesUntilKilled) {
    Transform* t = Target();
    int completions = 0;
    // A loop count of -1 means no end, so the completion callback can't fire by itself, however
    // many legs pass.
    Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    Quarter(41);  // 10.25 s: 20 whole legs, then a quarter into a forward leg
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    EXPECT_EQ(completions, 0);
    // Kill returns how many tweens it ended and leaves the target at its present value.
    EXPECT_EQ(Tweens::Kill(t), 1);
    Quarter(2);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f) << "killed where it stood";
    EXPECT_EQ(completions, 0) << "a plain kill fires no completion";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompleteFiresOnce) {
    Transform* t = Target();
    int completions = 0;
    // No ease is set on these two, since only their end values are read. The callback sits on the
    // move alone, so completing both tweens counts one completion.
    Tweens::LocalMove(t, {8, 0, 0}, 2.0f).OnComplete([&] { ++completions; });
    Tweens::Scale(t, 3.0f, 2.0f);
    Quarter(1);
    // A quarter second into two-second tweens, this writes both end values before it returns; no
    // frame runs between the call and the checks.
    EXPECT_EQ(Tweens::Complete(t), 2);
    EXPECT_EQ(t->localPosition(), glm::vec3(8, 0, 0));
    EXPECT_EQ(t->localScale(), glm::vec3(3.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, DeactivatingTheObjectEndsItsTweensForGood) {
    // Returning an object to the pool hides it; its tweens must not resume when it is reused.
    GameObject* pooled = GameObject::Create("pooled");
    int completions = 0;
    Tweens::LocalMove(pooled->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Quarter(2);
    // Hidden halfway through, at x = 5. The frame that follows passes while the object is
    // inactive, and the tween is gone by its end.
    pooled->SetActive(false);
    Quarter(1);
    EXPECT_EQ(tweens.activeCount(), 0u);
    pooled->SetActive(true);
    Quarter(4);
    // A full second after the object is shown again it still stands at 5 and no completion has
    // fired: the tween was ended, not paused.
    EXPECT_FLOAT_EQ(pooled->transform()->localPosition().x, 5.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, FadePreparedOnAHiddenPanelWaitsForItAndItsChainGoesOn) {
    // What happens to the hidden panel while the prepared fade waits.
    enum class Then { Shown, ShownUnderAHiddenParent, Completed, Destroyed };
    struct Case {
        const char* name;
        Then then;
        float expectedAlpha;  // unread once the panel is destroyed
        int expectedCompletions;
    };
    for (const Case& c : {Case{"shown the next frame", Then::Shown, 1, 1},
                          Case{"shown, its parent hidden", Then::ShownUnderAHiddenParent, 0, 0},
                          Case{"completed while hidden", Then::Completed, 1, 1},
                          Case{"destroyed while hidden", Then::Destroyed, 0, 0}}) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("popup layer");
        GameObject* panel = GameObject::Create("panel", parent->transform());
        CanvasGroup* group = panel->AddComponent<CanvasGroup>();
        group->alpha = 0;
        panel->SetActive(false);
        int completions = 0;
        Tweens::Fade(group, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // A whole second passes, twice the fade's length, so a fade whose clock ran while hidden
        // would be over by now. This differs from a tween whose target is hidden after it has
        // started playing: that one ends.
        Quarter(4);
        EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "nothing plays while hidden";
        ASSERT_TRUE(Tweens::IsTweening(group)) << "the fade waits for its panel";
        switch (c.then) {
            case Then::Shown:
                panel->SetActive(true);
                break;
            case Then::ShownUnderAHiddenParent:
                // The parent is hidden first so that the panel is at no moment active in the
                // hierarchy. Its own flag is then on, yet the fade keeps waiting.
                parent->SetActive(false);
                panel->SetActive(true);
                break;
            case Then::Completed:
                EXPECT_EQ(Tweens::Complete(group), 1);
                break;
            case Then::Destroyed:
                // The fade goes with its panel and fires no completion. From here on group must
                // not be read, which the later alpha checks respect.
                Destroy(panel);
                break;
        }
        Quarter(1);
        if (c.then == Then::Shown) {
            EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "its clock starts when the panel is shown";
        }
        // Brings the time since the switch to 0.75 s, past the half-second fade, so a fade that
        // was going to play has finished.
        Quarter(2);
        if (c.then != Then::Destroyed) {
            EXPECT_FLOAT_EQ(group->alpha, c.expectedAlpha);
        }
        EXPECT_EQ(completions, c.expectedCompletions);
        // The fade under the hidden parent is still waiting and counts as active; in the other
        // three cases nothing is left.
        EXPECT_EQ(tweens.activeCount(), c.then == Then::ShownUnderAHiddenParent ? 1u : 0u);
        tweens.KillAll();
    }
}

TEST_F(TweenTest, HidingAnAncestorOrDestroyingTheTargetEndsTheTween) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* doomed = GameObject::Create("doomed");
    Tweens::LocalMove(child->transform(), {1, 0, 0}, 1.0f);
    Tweens::LocalMove(doomed->transform(), {1, 0, 0}, 1.0f);
    Quarter(1);
    // The child's own active flag is not touched: losing an ancestor is enough to end its tween.
    // Both moves still had most of their second left, so an empty system can't come from them
    // finishing.
    parent->SetActive(false);
    Destroy(doomed);
    Quarter(2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, RelativeRotationBeyond360TurnsThroughWholeTurns) {
    Transform* t = Target();
    // 720 degrees is the same orientation as no turn at all, so blending between start and end
    // orientations would show no movement. The angle itself has to be interpolated: 720 * 0.25 =
    // 180 after one frame, 360 after two.
    Tweens::LocalRotate(t, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetRelative();
    Quarter(1);
    EXPECT_NEAR(Math::Angle(t->localRotation(), Math::Euler(0, 180, 0)), 0.0f, 0.1f)
        << "half a turn after a quarter";
    Quarter(1);
    // The quaternion constructor takes w first, so (1, 0, 0, 0) is the identity.
    EXPECT_NEAR(Math::Angle(t->localRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.1f)
        << "one full turn at half time";
    Quarter(2);
    EXPECT_NEAR(Math::Angle(t->localRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.1f);
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
    Transform* t = Target();
    t->SetLocalEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees through 360, which puts the halfway point at 0.
    // Interpolating the plain numbers would put it at 180.
    Tweens::LocalRotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Quarter(2);
    EXPECT_NEAR(Math::Angle(t->localRotation(), Math::Euler(0, 0, 0)), 0.0f, 0.1f);
}

TEST_F(TweenTest, SequencePlaysAppendedStepsInOrderJoinsTogetherAndCallsBack) {
    Transform* a = Target();
    Transform* b = Target();
    std::vector<std::string> log;
    Sequence& sequence = Tweens::NewSequence();
    // Append starts a step where the previous ones end, while Join runs beside the step just
    // appended and here adds no time. The length is therefore 1 + 0.5 + 1 = 2.5 seconds, the
    // callback taking none.
    sequence.Append(Tweens::LocalMove(a, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(a, 2.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("middle"); })
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMove(b, {0, 4, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("b");
        }));
    sequence.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.duration(), 2.5f);
    Quarter(2);
    EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(a->localScale().x, 1.5f);
    EXPECT_EQ(b->localPosition(), glm::vec3(0.0f)) << "b waits its turn";
    Quarter(4);  // 1.5 s: b starts
    EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
    // The first second and the interval have passed, so b's move is only just due and has not
    // covered any distance yet.
    EXPECT_FLOAT_EQ(b->localPosition().y, 0.0f);
    Quarter(2);
    EXPECT_FLOAT_EQ(b->localPosition().y, 2.0f);
    Quarter(2);
    // When the last step and the sequence end on the same frame, the step's callback comes before
    // the sequence's own.
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "b", "done"}));
    EXPECT_EQ(tweens.activeCount(), 0u) << "nested tweens do not run on their own";
}

TEST_F(TweenTest, FadesReachImagesAndCanvasGroupsAndValueTweensReportEachStep) {
    Canvas* canvas = MakeCanvas();
    UiImage* image = MakeImage("img", canvas, {0, 0}, {10, 10});
    CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    std::vector<float> values;
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    // Delayed past the end of the test so that it leaves the image alone while the fade on the
    // same image is being measured.
    Tweens::Color(image, {1, 0, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(2);
    Tweens::Value(10, 20, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Quarter(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    // Two frames cover the half second, giving 15 and then 20. The callback reports values reached
    // after a step, so the start value 10 is not among them.
    EXPECT_EQ(values, (std::vector<float>{15, 20}));
    EXPECT_NEAR(image->DrawColor().a, 0.5f * 0.75f, 1e-6f) << "group alpha multiplies in";
}

TEST_F(TweenTest, MaterialColourTweensThereAndBackAndEndWithTheirRenderer) {
    GameObject* enemy = GameObject::Create("enemy");
    MeshRenderer* body = enemy->AddComponent<MeshRenderer>();
    body->material.color = {1, 1, 1, 1};
    // The two loops are one leg out and one back, half a second each. The first check falls in the
    // middle of the way out, the second at the end of the way back.
    Tweens::Color(body, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Quarter(1);
    EXPECT_EQ(body->material.color, glm::vec4(1, 0.5f, 0.5f, 1));
    Quarter(3);
    EXPECT_EQ(body->material.color, glm::vec4(1, 1, 1, 1)) << "flash and back";
    Tweens::Fade(body, 0, 1.0f);
    Quarter(1);
    // Only the component is destroyed; the enemy object lives on. The tween is bound to the
    // renderer and has to notice that by itself.
    Destroy(body);
    Quarter(1);
    EXPECT_EQ(tweens.activeCount(), 0u) << "a removed renderer ends its tween";
}

TEST_F(TweenTest, AuthoredAnimationPlaysWhenShownAndRestartsFromItsStart) {
    GameObject* wave = GameObject::Create("wave");
    // Kept inactive while it is set up, because the animation starts playing when the object is
    // shown and needs its fields by then.
    wave->SetActive(false);
    TweenAnimation* animation = wave->AddComponent<TweenAnimation>();
    animation->kind = TweenAnimation::Kind::Scale;
    animation->endValue = {3, 3, 3, 0};
    animation->duration = 1;
    animation->ease = Ease::Linear;
    wave->SetActive(true);
    Quarter(2);
    EXPECT_FLOAT_EQ(wave->transform()->localScale().x, 2.0f);
    animation->Restart();
    // Read before any frame runs: Restart itself writes the start scale back.
    EXPECT_FLOAT_EQ(wave->transform()->localScale().x, 1.0f) << "rewound to where it first started";
    Quarter(1);
    EXPECT_FLOAT_EQ(wave->transform()->localScale().x, 1.5f);
    // Hidden and shown again (a pooled object handed out anew): it plays from the start.
    wave->SetActive(false);
    wave->SetActive(true);
    // One full second from the start scale is needed to reach 3. Carried on from where it was
    // hidden it would also get there, so the last check adds that it no longer plays.
    Quarter(4);
    EXPECT_FLOAT_EQ(wave->transform()->localScale().x, 3.0f);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(TweenTest, KillFindsTheTweensOfATargetByItselfOrItsObjectAndSparesOnesStartedMeanwhile) {
    GameObject* object = GameObject::Create("panel");
    MeshRenderer* body = object->AddComponent<MeshRenderer>();
    GameObject* other = GameObject::Create("other");
    Transform* t = object->transform();
    Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    Tweens::Fade(body, 0, 1.0f);
    Tweens::LocalMove(other->transform(), {1, 0, 0}, 1.0f);
    // Moved to another target after it was made: found there only.
    Tweens::Scale(other->transform(), 2.0f, 1.0f).SetTarget(t);
    EXPECT_EQ(Tweens::Kill(body), 1) << "the renderer's own fade";
    EXPECT_EQ(Tweens::Kill(t), 2) << "the move and the retargeted scale";
    EXPECT_TRUE(Tweens::IsTweening(other->transform()));
    int restarts = 0;
    Tweens::LocalMove(other->transform(), {0, 5, 0}, 1.0f).OnComplete([&] {
        ++restarts;
        // Starts a move on the very target being completed. It is neither counted nor completed by
        // the running call, which would otherwise fire callbacks for work begun after it.
        Tweens::LocalMove(other->transform(), {0, 0, 0}, 1.0f);
    });
    // Passing the object reaches tweens made on its transform. The two are the move from the start
    // of the test and the one with the callback.
    EXPECT_EQ(Tweens::Complete(other), 2) << "by the scene object: both moves of the other object";
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(Tweens::IsTweening(other->transform())) << "the move started by a completion runs on";
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweenTest, RestartedTweenPlaysAgainTowardsItsNewEndWhetherFinishedOrRunning) {
    GameObject* enemy = GameObject::Create("enemy");
    MeshRenderer* body = enemy->AddComponent<MeshRenderer>();
    int completions = 0;
    // Kept by its user, as a unit keeps its hit flash, past the system dropping it.
    const auto flash = std::static_pointer_cast<PropertyTween<glm::vec4>>(
        Tweens::Color(body, {1, 0, 0, 1}, 0.5f).shared_from_this());
    flash->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Quarter(4);
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(tweens.activeCount(), 0u) << "finished and dropped by the system";
    body->material.color = {0, 0, 1, 1};
    // Only the end colour is given; ease, loops and callback stay as set before. The start is read
    // anew: halfway from (0, 0, 1) to (1, 1, 0) is (0.5, 0.5, 0.5).
    flash->Restart({1, 1, 0, 1});
    Quarter(1);
    EXPECT_EQ(body->material.color, glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "from the colour it now has";
    EXPECT_TRUE(Tweens::IsTweening(body));
    flash->Restart({1, 0, 0, 1});  // while running: its clock and start value begin again
    Quarter(1);
    EXPECT_EQ(body->material.color, glm::vec4(0.75f, 0.25f, 0.25f, 1));
    Quarter(3);
    EXPECT_EQ(body->material.color, glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "back where the restart found it";
    // One completion from the first run and one from the last. The run cut short by the second
    // restart adds none.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CompletionCallbackMayStartANewTweenOnTheSameTarget) {
    Transform* t = Target();
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([t] {
        // Added while the system is handling the completion. It takes no step on that frame, so x
        // still reads 1 after it, and the next quarter brings it halfway back.
        Tweens::LocalMove(t, {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
    });
    Quarter(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    Quarter(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

}  // namespace
}  // namespace rs::test
