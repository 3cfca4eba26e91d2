#pragma once

#include <cmath>
#include <cstdint>
#include <deque>

#include "platform/runtime/Random.h"

namespace levelkit_test {

// Answers the real draws in [0, 1] a test lines up, then a seeded source's.
class QueuedDraws : public rs::RandomSource {
public:
    std::deque<double> queued;
    rs::MersenneSource rest{11};
    uint32_t NextU32() override {
        if (queued.empty()) {
            return rest.NextU32();
        }
        const double next = queued.front();
        queued.pop_front();
        return static_cast<uint32_t>(std::llround(next * 4294967295.0));
    }
    void Seed(uint64_t seed) override { rest.Seed(seed); }
};

}  // namespace levelkit_test
