#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

namespace rs {

// Source of raw random bits behind every draw; tests may install their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t NextU32() = 0;
    virtual void Seed(uint64_t seed) = 0;
};

// A 64-bit generator, so every 64-bit seed starts a sequence of its own; each draw hands out the
// upper half of one 64-bit output.
class MersenneSource final : public RandomSource {
public:
    explicit MersenneSource(uint64_t seed = 5489u) : engine_(seed) {}
    uint32_t NextU32() override { return static_cast<uint32_t>(engine_() >> 32); }
    void Seed(uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

// The game's random draws. Whole-number Range(a, b) yields a to b - 1 (equal bounds give a);
// real Range(a, b) yields a to b with both ends possible; Value() lies in 0..1 inclusive.
class Random {
public:
    static void Seed(uint64_t seed);
    // Seeds every draw with the requested seed, or with the clock's when none is given, so
    // launches without one differ; the seed used goes to the developer log (to replay a launch
    // with --seed) and is returned.
    static uint64_t SeedForLaunch(std::optional<uint64_t> requested);
    static uint64_t ClockSeed();                // the system clock in nanoseconds
    static void Install(RandomSource* source);  // none restores the built-in source
    static RandomSource& source();

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();

    // One of the items, each as likely; none (and no draw) for an empty list.
    template <class T>
    static const T* Element(const std::vector<T>& items) {
        if (items.empty()) {
            return nullptr;
        }
        return &items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
};

}  // namespace rs
