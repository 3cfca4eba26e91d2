/*
 * Presses random keys on a scripted input. When the current move's time is up, BeforeFrame
 * releases the held keys, picks new ones, may launch an ability and draws the next change time.
 * All draws share one generator, so adding or reordering one changes the rest of a seeded run.
 */
#include "app/sandbox/SandboxDriver.h"

namespace {

constexpr rs::KeyCode kDriveKeys[] = {rs::KeyCode::W, rs::KeyCode::A, rs::KeyCode::S, rs::KeyCode::D};

}  // namespace

SandboxDriver::SandboxDriver(rs::ScriptedInput& script, uint32_t seed) : script_(script), random_(seed) {}

void SandboxDriver::BeforeFrame(float time) {
    // nextChange_ starts at 0, so a first call at time 0 already picks a move.
    if (time < nextChange_) {
        return;
    }
    ReleaseAll();
    PickNextMove();
    MaybeLaunchAbility();
    nextChange_ = time + std::uniform_real_distribution<float>(0.6f, 1.6f)(random_);
}

void SandboxDriver::ReleaseAll() {
    for (const rs::KeyCode key : kDriveKeys) {
        script_.ReleaseKey(key);
    }
    script_.ReleaseKey(rs::KeyCode::LeftShift);
    script_.ReleaseKey(rs::KeyCode::Space);
    script_.ReleaseKey(rs::KeyCode::LeftControl);
}

void SandboxDriver::PickNextMove() {
    std::uniform_int_distribution<int> pick(0, 3);
    script_.PressKey(kDriveKeys[pick(random_)]);
    // One time in four a second key is drawn, which may be the same one again.
    if (pick(random_) == 0) {
        script_.PressKey(kDriveKeys[pick(random_)]);
    }
    const int extra = pick(random_);
    if (extra == 1) {
        script_.PressKey(rs::KeyCode::LeftShift);
    } else if (extra == 2) {
        script_.PressKey(rs::KeyCode::Space);
    }
    if (pick(random_) < 2) {
        script_.PressKey(rs::KeyCode::LeftControl);  // "Fire1"
    }
}

void SandboxDriver::MaybeLaunchAbility() {
    if (std::uniform_int_distribution<int>(0, 3)(random_) != 0) {
        return;
    }
    const int digit = std::uniform_int_distribution<int>(1, 7)(random_);
    // Relies on consecutive digit codes: Alpha0 + 3 is the 3 key. The digit is tapped before the
    // launch key.
    script_.TapKey(static_cast<rs::KeyCode>(static_cast<int>(rs::KeyCode::Alpha0) + digit));
    script_.TapKey(rs::KeyCode::LeftAlt);  // "Fire2"
}
