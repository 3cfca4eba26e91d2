/*
 * Checks two image pulses against a sine worked out from the engine's clocks. The colour pulse is
 * compared with game time and must freeze when the time scale is zero; the alpha pulse is compared
 * with unscaled time and must go on. Both tests step small frames and keep the extremes, so a
 * constant image can't pass.
 */
#include <cmath>
#include <numbers>

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UiImage.h"
#include "run/RunFixture.h"
#include "skills/avatar/OscillateImageColor.h"
#include "skills/avatar/UI_OscImageAlpha.h"

namespace skills_test {
namespace {

using BlinkTest = run_test::RunTest;

// The absolute value folds the sine, so a pulse lasts 1/freq seconds: 0.2 s at 5, about 0.67 s at
// 1.5.
float Pulse(float freq, double seconds) {
    return static_cast<float>(std::abs(std::sin(freq * seconds * std::numbers::pi)));
}

TEST_F(BlinkTest, TheColourPulsesBetweenHalfAndFullFiveTimesASecondOnGameTime) {
    rs::GameObject* object = rs::GameObject::Create("Bubble");
    rs::UiImage* image = object->AddComponent<rs::UiImage>();
    image->color = {1, 1, 1, 0.7f};
    object->AddComponent<OscillateImageColor>();
    float lowest = 1;
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {  // 0.2 s: one pulse
        Frames(1, 0.005f);
        const float s = Pulse(5, rs::Time::timeAsDouble());
        EXPECT_NEAR(image->color.r, 0.5f + 0.5f * s, 1e-4f);
        EXPECT_NEAR(image->color.g, image->color.r, 1e-6f);
        EXPECT_NEAR(image->color.b, image->color.r, 1e-6f);
        EXPECT_FLOAT_EQ(image->color.a, 0.7f);
        lowest = std::min(lowest, image->color.r);
        highest = std::max(highest, image->color.r);
    }
    // The extremes are only sampled: with 5 ms frames the nearest sample to a zero is at most 2.5
    // ms off, which gives about 0.5196, just under the bound. Longer frames could miss it.
    EXPECT_LT(lowest, 0.52f);
    EXPECT_GT(highest, 0.98f);

    rs::Time::SetTimeScale(0);
    const glm::vec4 frozen = image->color;
    Frames(13, 0.01f);
    EXPECT_EQ(image->color, frozen);
}

TEST_F(BlinkTest, TheAlphaPulseGoesOnWhileTheGameIsPaused) {
    rs::GameObject* object = rs::GameObject::Create("Glow");
    rs::UiImage* image = object->AddComponent<rs::UiImage>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    object->AddComponent<UI_OscImageAlpha>();
    rs::Time::SetTimeScale(0);
    float lowest = 1;
    float highest = 0;
    for (int frame = 0; frame < 70; ++frame) {  // 0.7 s of real time, a pulse lasts 0.67 s
        Frames(1, 0.01f);
        EXPECT_NEAR(image->color.a, 0.5f * Pulse(1.5f, rs::Time::unscaledTimeAsDouble()), 1e-4f);
        EXPECT_FLOAT_EQ(image->color.r, 0.2f);
        EXPECT_FLOAT_EQ(image->color.b, 0.6f);
        lowest = std::min(lowest, image->color.a);
        highest = std::max(highest, image->color.a);
    }
    EXPECT_LT(lowest, 0.03f);
    EXPECT_GT(highest, 0.48f);
}

}  // namespace
}  // namespace skills_test
