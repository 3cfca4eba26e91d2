/*
 * Steers the player tank ahead of each frame. BeforeFrame fires, then works through the waypoints
 * one by one; once they are used up it heads for the nearest pickup, or for hold_ when there is
 * none. Steer does the moving in both phases and reports arrival.
 */
#include "app/sandbox/LevelKitDriver.h"

#include <limits>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "progression/Collectible.h"

namespace {

constexpr float kArenaReach = 26;  // pickups beyond it are out of the driver's way

}  // namespace

// Height is ignored: gap.y holds the z difference. From (5.5, 0, -6) to (6, 0, -6) the gap is 0.5,
// under kReach, so it counts as arrived and no move is made.
bool LevelKitDriver::Steer(const glm::vec3& from, const glm::vec3& to) const {
    const glm::vec2 gap(to.x - from.x, to.z - from.z);
    if (glm::length(gap) < kReach) {
        return true;
    }
    if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        tank->Move(gap.x, gap.y, false);
    }
    return false;
}

// Leaves at untouched and answers false when no pickup lies inside the arena square.
bool LevelKitDriver::NearestPickup(rs::World& world, const glm::vec3& from, glm::vec3& at) {
    float best = std::numeric_limits<float>::max();
    for (const Corvex::Collectible* item : world.FindObjectsOfType<Corvex::Collectible>()) {
        const glm::vec3 position = item->transform()->position();
        const float distance = glm::length(position - from);
        if (distance < best && std::abs(position.x) < kArenaReach && std::abs(position.z) < kArenaReach) {
            best = distance;
            at = position;
        }
    }
    return best < std::numeric_limits<float>::max();
}

void LevelKitDriver::BeforeFrame(rs::World& world) {
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (!tank || tank->IsDestroyed() || !Corvex::GameControl::IsGamePlaying()) {
        return;
    }
    tank->FireWeapon();
    const glm::vec3 from = tank->transform()->position();
    if (next_ < waypoints_.size()) {
        // Arrival only advances the index; the next waypoint is steered to from the following
        // frame.
        next_ += Steer(from, waypoints_[next_]) ? 1 : 0;
        return;
    }
    const glm::vec2 toPickup(pickup_.x - from.x, pickup_.z - from.z);
    const bool reached = hasPickup_ && glm::length(toPickup) < kReach;
    // frame_++ stands first so that it counts every frame here. Looks fall on counts 0, 10, 20,
    // and at once when a pickup is reached.
    if (frame_++ % kLookEvery == 0 || reached) {
        hasPickup_ = NearestPickup(world, from, pickup_);
    }
    Steer(from, hasPickup_ ? pickup_ : hold_);
}
