/*
 * Keeps the scene's player counters behind static calls and brings a destroyed tank back as a
 * fresh copy. Awake finds the tank, and Start, which reads it, settles the first respawn position.
 * PlayerDestroyed then spends a life, swaps in an inactive copy and leaves a routine to place and
 * activate it; the respawning flag spans that wait.
 */
#include "core/framework/PlayerControl.h"

#include <algorithm>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(PlayerControl);

void PlayerControl::Awake() {
    rs::Singleton::ClaimLast(instance, this);
    player = rs::FindObjectOfType<UnitPlayer>();
}

void PlayerControl::Start() {
    if (startPoint) {
        respawnPoint = startPoint->position();
    } else if (const UnitPlayer* tank = player.get()) {
        respawnPoint = tank->transform()->position();
    }
}

UnitPlayer* PlayerControl::GetPlayer() {
    return instance ? instance->player.get() : nullptr;
}

int PlayerControl::GetPlayerLife() {
    return instance ? instance->playerLife : 0;
}

int PlayerControl::GetCredits() {
    return instance ? instance->credits : 0;
}

int PlayerControl::GetScore() {
    return instance ? instance->score : 0;
}

void PlayerControl::GainLife() {
    if (instance) {
        instance->playerLife += 1;
    }
}

void PlayerControl::GainCredits(int value) {
    if (instance) {
        instance->credits += value;
    }
}

void PlayerControl::SpendCredits(int value) {
    if (instance) {
        // Overspending empties the balance instead of taking it below zero: with 30 credits,
        // spending 50 leaves 0.
        instance->credits = std::max(0, instance->credits - value);
    }
}

void PlayerControl::GainScore(int value) {
    if (instance) {
        instance->score += value;
        GameControl::GainScore(value);
    }
}

void PlayerControl::SetRespawnPoint(const glm::vec3& position) {
    if (instance) {
        instance->respawnPoint = position;
    }
}

void PlayerControl::PlayerDestroyed() {
    if (instance) {
        instance->_PlayerDestroyed();
    }
}

// The copy comes back whole, as the battle state's respawn makes it: a copy of the destroyed tank
// as it stands would stay destroyed and ignore input.
void PlayerControl::_PlayerDestroyed() {
    // A second report during the wait would cost another life and make another copy.
    if (respawning) {
        return;
    }
    playerLife -= 1;
    // With one life left the count drops to 0, so the game ends and no copy is made.
    if (playerLife <= 0) {
        GameControl::GameOver(false);
        return;
    }
    UnitPlayer* lost = player.get();
    if (!lost) {
        return;
    }
    rs::Transform* lostT = lost->transform();
    rs::GameObject* copy =
        rs::Instantiate(lost->gameObject(), lostT->position(), lostT->rotation(), lostT->parent());
    UnitPlayer* fresh = copy ? copy->GetComponent<UnitPlayer>() : nullptr;
    if (!fresh) {
        return;
    }
    respawning = true;
    player = fresh;
    fresh->destroyed = false;
    fresh->hitPoint = fresh->GetFullHitPoint();
    fresh->ClearAllEffect();
    // From here until the routine resumes, GetPlayer answers with this inactive copy.
    copy->SetActive(false);
    StartRoutine(RespawnRoutine());
}

rs::Routine PlayerControl::RespawnRoutine() {
    co_await rs::WaitForSeconds{kRespawnDelay};
    if (UnitPlayer* fresh = player.get()) {
        // Read after the wait, so a SetRespawnPoint made meanwhile still counts; the move comes
        // before activation.
        fresh->transform()->SetPosition(respawnPoint);
        fresh->gameObject()->SetActive(true);
    }
    respawning = false;
}

}  // namespace Corvex
