#pragma once

#include <cstdint>

// Deterministic draws so every run of a benchmark loads the same scene.
class BenchDraw {
public:
    explicit BenchDraw(uint64_t seed) : state_(seed) {}

    float Uniform(float low, float high) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return low + (high - low) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }

private:
    uint64_t state_;
};
