#pragma once

#include <cstdint>
#include <memory>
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

class MersenneSource final : public RandomSource {
public:
    explicit MersenneSource(uint64_t seed = 5489u) : engine_(static_cast<std::mt19937::result_type>(seed)) {}
    uint32_t NextU32() override { return static_cast<uint32_t>(engine_()); }
    void Seed(uint64_t seed) override { engine_.seed(static_cast<std::mt19937::result_type>(seed)); }

private:
    std::mt19937 engine_;
};

// The game's random draws. Whole-number Range(a, b) yields a to b - 1 (equal bounds give a);
// real Range(a, b) yields a to b with both ends possible; Value() lies in 0..1 inclusive.
class Random {
public:
    static void Seed(uint64_t seed);
    static void Install(RandomSource* source);  // none restores the built-in source
    static RandomSource& source();

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();

    template <class T>
    static const T& Element(const std::vector<T>& items) {
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
};

}  // namespace rs
