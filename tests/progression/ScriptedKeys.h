#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Random.h"

namespace progression_test {

// A seeded player for a long headless run: every half second it lets go of its keys and holds a
// new direction (or none), and now and then it picks up experience, as orbs would bring it.
class ScriptedKeys {
public:
    static constexpr int kFramesPerStep = 30;

    explicit ScriptedKeys(uint64_t seed) : draws_(seed) {}

    // Queues this frame's keys; answers the experience picked up this frame.
    int BeforeFrame(int frame, rs::ScriptedInput& script) {
        if (frame % kFramesPerStep != 0) {
            return 0;
        }
        ReleaseAll(script);
        const uint32_t pick = draws_.NextU32();
        static constexpr rs::KeyCode kKeys[] = {rs::KeyCode::W, rs::KeyCode::A, rs::KeyCode::S,
                                                rs::KeyCode::D};
        for (int bit = 0; bit < 4; ++bit) {
            if ((pick >> bit) & 1u) {
                held_.push_back(kKeys[bit]);
                script.PressKey(kKeys[bit]);
            }
        }
        return static_cast<int>((pick >> 8) % 16);
    }

    void ReleaseAll(rs::ScriptedInput& script) {
        for (const rs::KeyCode key : held_) {
            script.ReleaseKey(key);
        }
        held_.clear();
    }

private:
    rs::MersenneSource draws_;
    std::vector<rs::KeyCode> held_;
};

}  // namespace progression_test
