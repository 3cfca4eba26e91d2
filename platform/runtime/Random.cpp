/*
 * Turns 32-bit words from one shared, replaceable source into whole numbers, reals and points.
 * Every draw advances that source, so a run repeats only with the same seed and the same sequence
 * of calls.
 */
#include "platform/runtime/Random.h"

#include <chrono>

#include "platform/runtime/DevLog.h"

namespace rs {

namespace {
MersenneSource g_builtIn;
RandomSource* g_source = &g_builtIn;
// The largest 32-bit word, not 2^32, so that a draw of that word divides to exactly 1.
constexpr double kU32Max = 4294967295.0;
}  // namespace

void Random::Seed(uint64_t seed) {
    g_source->Seed(seed);
}
uint64_t Random::SeedForLaunch(std::optional<uint64_t> requested) {
    const uint64_t seed = requested.value_or(ClockSeed());
    Seed(seed);
    DevLog().info("random seed {} ({})", seed, requested ? "--seed" : "from the clock");
    return seed;
}
uint64_t Random::ClockSeed() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}
// The pointer is kept but not owned, so the source must outlive its use here. A seed given earlier
// is not passed on to it.
void Random::Install(RandomSource* source) {
    g_source = source ? source : &g_builtIn;
}
RandomSource& Random::source() {
    return *g_source;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so equal bounds leave the sequence where it was.
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    // Reversed bounds draw from the same span, counted from the upper end.
    const bool reversed = maxExclusive < minInclusive;
    const int64_t low = reversed ? maxExclusive : minInclusive;
    // Widened before subtracting, since the distance between two ints can exceed the int range.
    const uint64_t span = static_cast<uint64_t>(reversed ? int64_t(minInclusive) - maxExclusive
                                                         : int64_t(maxExclusive) - minInclusive);
    // Scales the word to 0..span - 1: word 0x80000000 with span 10 gives 5. The product fits in 64
    // bits because span stays below 2^32.
    const uint64_t offset = (static_cast<uint64_t>(g_source->NextU32()) * span) >> 32;
    // Range(5, 2) has low 2 and span 3, so the added 1 yields 3 to 5: the first bound stays
    // included and the second excluded.
    return static_cast<int>(reversed ? low + 1 + static_cast<int64_t>(offset)
                                     : low + static_cast<int64_t>(offset));
}

float Random::Value() {
    return static_cast<float>(g_source->NextU32() / kU32Max);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = g_source->NextU32() / kU32Max;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

glm::vec2 Random::InsideUnitCircle() {
    // Points of the square outside the circle are redrawn, which keeps the spread even but makes
    // the number of draws vary.
    while (true) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    while (true) {
        const glm::vec3 p = InsideUnitSphere();
        const float lengthSquared = glm::dot(p, p);
        // Redraws points within about 0.001 of the centre, where dividing by the length would be
        // imprecise or a division by zero.
        if (lengthSquared > 1e-6f) {
            return p / std::sqrt(lengthSquared);
        }
    }
}

}  // namespace rs
