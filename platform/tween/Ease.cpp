/*
 * Bends linear progress into the curve a tween follows. EaseValue picks the curve by enum value.
 * Where a family has only an in-shape, Out and InOut mirror it into the other two; bounce starts
 * from its out-shape instead, and elastic has both written out. The functions keep no state and
 * clamp nothing, so back and elastic curves leave the 0..1 range on the way.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace rs {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of the same steepness, each shifted to its own low point; the added constants
// make neighbours meet at 1. At t = 0.5 the second applies: 0.5 - 0.5455 = -0.0455, squared and
// times 7.5625 is 0.0156, plus 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula alone would start about 0.0005 below 0, so both ends are returned exactly.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    const float s = kElasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * (2 * kPi) / kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    const float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

// Dips below 0 until t is about 0.63, then climbs to 1; t = 0.5 gives 0.25 * (1.35079 - 1.70158),
// about -0.088.
float InBack(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// Mirrors an in-ease into its out and in-out forms.
template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}
template <class In>
float InOut(In in, float t) {
    // Each half runs the in-shape at double speed and half height, so they join at 0.5; for quad,
    // 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    const auto quart = [](float x) { return x * x * x * x; };
    const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return Out(quad, t);
        case Ease::InOutQuad:
            return InOut(quad, t);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return Out(cubic, t);
        case Ease::InOutCubic:
            return InOut(cubic, t);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return Out(quart, t);
        case Ease::InOutQuart:
            return InOut(quart, t);
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return Out(sine, t);
        case Ease::InOutSine:
            return InOut(sine, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(bounce, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace rs
