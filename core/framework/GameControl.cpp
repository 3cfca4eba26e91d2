/*
 * Keeps the battle state on one instance and routes static calls to it. Awake claims the instance,
 * finds the player, sets the collision rules and empties the shared registries; Start then starts
 * the optional timer and picks the respawn point. Score, pickups, cleared spawners and destroyed
 * units are passed on to the objective tracker if there is one. Losing the player costs a life and
 * brings back a copy after a delay, or ends the game when no life is left.
 */
#include "core/framework/GameControl.h"

#include "core/framework/Arx.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/UnitTracker.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/ObjectiveTrackerHook.h"
#include "core/framework/hooks/SpawnerRegistryHook.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(GameControl);

namespace {

// Both registries live outside the instance, so they are emptied when it is created and again when
// it is destroyed, to keep one scene's entries out of the next.
void ClearRegistries() {
    UnitTracker::Clear();
    HookSlot<SpawnerRegistryHook>::Get().Clear();
}

}  // namespace

void GameControl::Awake() {
    rs::Singleton::ClaimLast(instance, this);
    player = rs::FindObjectOfType<UnitPlayer>();
    ApplyLayerRules(shootObject, collectible);
    ClearRegistries();
}

void GameControl::Start() {
    if (enableTimer) {
        StartRoutine(TimerRoutine());
    }
    // An authored start point wins over the player's position; with neither, respawnPoint keeps
    // its field value.
    if (startPoint) {
        respawnPoint = startPoint->position();
    } else if (UnitPlayer* current = player.get()) {
        respawnPoint = current->transform()->position();
    }
}

void GameControl::OnDestroy() {
    ClearRegistries();
}

ObjectiveTrackerHook* GameControl::Objective() const {
    // The field holds a plain component, so the cast gives null both for an empty field and for a
    // component that does not implement the hook. Callers must test the result.
    return dynamic_cast<ObjectiveTrackerHook*>(objective.get());
}

rs::Routine GameControl::TimerRoutine() {
    remainingDuration = timerDuration;
    while (remainingDuration > 0) {
        co_await rs::NextFrame{};
        // Only frames in the Playing state count, so a pause holds the remaining time.
        if (IsGamePlaying()) {
            remainingDuration -= rs::Time::deltaTime();
        }
    }
    // Set before the tracker is asked, so that its check can already see TimesUp() answer true.
    timesUp = true;
    if (ObjectiveTrackerHook* tracker = Objective()) {
        tracker->CheckObjectiveComplete();
    }
}

UnitPlayer* GameControl::GetPlayer() {
    return instance ? instance->player.get() : nullptr;
}

void GameControl::SetPlayer(UnitPlayer* unit) {
    if (instance) {
        instance->player = unit;
    }
}

bool GameControl::IsGamePlaying() {
    // Without an instance this and the next two queries all answer true, so a true result does not
    // prove that a battle exists.
    return !instance || instance->gameState == _GameState::Playing;
}
bool GameControl::IsGamePaused() {
    return !instance || instance->gameState == _GameState::Paused;
}
bool GameControl::IsGameOver() {
    return !instance || instance->gameState == _GameState::GameOver;
}

void GameControl::PauseGame() {
    if (instance) {
        instance->gameState = _GameState::Paused;
    }
}

void GameControl::ResumeGame() {
    if (instance) {
        instance->gameState = _GameState::Playing;
    }
}

bool GameControl::EnableTimer() {
    return instance && instance->enableTimer;
}
bool GameControl::TimesUp() {
    return instance && instance->timesUp;
}
float GameControl::GetRemainingDuration() {
    return instance ? instance->remainingDuration : 0;
}

bool GameControl::EnableAbility() {
    return instance && instance->enableAbility;
}
bool GameControl::EnableAltFire() {
    return instance && instance->enableAltFire;
}
bool GameControl::EnableContinousFire() {
    return instance && instance->enableContinousFire;
}
bool GameControl::EnableAutoReload() {
    return instance && instance->enableAutoReload;
}
bool GameControl::SOHitFriendly() {
    return instance && instance->friendly;
}
bool GameControl::SOHitShootObject() {
    return instance && instance->shootObject;
}
bool GameControl::SOHitCollectible() {
    return instance && instance->collectible;
}

int GameControl::GetCredits() {
    return instance ? instance->credits : 0;
}

void GameControl::GainCredits(int value) {
    if (instance) {
        instance->credits += value;
    }
}

void GameControl::SpendCredits(int value) {
    if (instance) {
        // Spending 30 out of 20 leaves 0 and reports nothing, so a caller that needs the full
        // price must compare with GetCredits first.
        instance->credits = std::max(0, instance->credits - value);
    }
}

int GameControl::GetScore() {
    return instance ? instance->score : 0;
}

void GameControl::GainScore(int value) {
    GameControl* self = instance.get();
    if (!self) {
        return;
    }
    const UnitPlayer* current = self->player.get();
    const float multiplier = current ? current->GetScoreMultiplier() : 1.0f;
    // The multiplier applies to the score kept here only: a value of 10 at 1.5 adds 15, while the
    // tracker below still receives 10.
    self->score += rs::Math::RoundToInt(static_cast<float>(value) * multiplier);
    if (ObjectiveTrackerHook* tracker = self->Objective()) {
        tracker->GainScore(value);
    }
}

int GameControl::GetPlayerLife() {
    return instance ? instance->playerLife : 0;
}

void GameControl::GainLife() {
    if (instance) {
        instance->playerLife += 1;
    }
}

void GameControl::SetRespawnPoint(const glm::vec3& position) {
    if (instance) {
        instance->respawnPoint = position;
    }
}

int GameControl::GetUnitInstanceID() {
    // The counter starts at -1 and is raised before it is read, so the first ID is 0 and -1 means
    // there is no instance.
    return instance ? ++instance->unitInstanceID : -1;
}

void GameControl::ColletibleCollected(rs::Component* pickup) {
    if (ObjectiveTrackerHook* tracker = instance ? instance->Objective() : nullptr) {
        tracker->ColletibleCollected(pickup);
    }
}

void GameControl::UnitSpawnerCleared(rs::Component* unitSpawner) {
    if (ObjectiveTrackerHook* tracker = instance ? instance->Objective() : nullptr) {
        tracker->SpawnerCleared(unitSpawner);
    }
}

void GameControl::UnitDestroyed(Unit* unit) {
    if (ObjectiveTrackerHook* tracker = instance ? instance->Objective() : nullptr) {
        tracker->UnitDestroyed(unit);
    }
}

void GameControl::PlayerDestroyed() {
    if (instance) {
        instance->_PlayerDestroyed();
    }
}

void GameControl::_PlayerDestroyed() {
    // The event goes out even during a respawn, but a repeated report then stops below and costs
    // no further life.
    Arx::PlayerDestroyed();
    if (respawning) {
        return;
    }
    playerLife -= 1;
    // A player with 1 life, or with 0, ends the game here; with 2, one is left and the respawn
    // goes ahead.
    if (playerLife <= 0) {
        GameOver(false);
        return;
    }
    UnitPlayer* lost = player.get();
    if (!lost) {
        return;
    }
    respawning = true;
    rs::Transform* lostT = lost->transform();
    // The copy is taken from the lost unit itself, so it also carries that unit's spent state,
    // which is reset below before the copy is shown.
    rs::GameObject* copy =
        rs::Instantiate(lost->gameObject(), lostT->position(), lostT->rotation(), lostT->parent());
    UnitPlayer* fresh = copy ? copy->GetComponent<UnitPlayer>() : nullptr;
    if (!fresh) {
        // Clearing the flag lets a later loss count again; the life already taken stays spent.
        respawning = false;
        return;
    }
    // From here on GetPlayer answers the copy, although it stays inactive until the respawn delay
    // is over.
    player = fresh;
    fresh->hitPoint = fresh->GetFullHitPoint();
    fresh->destroyed = false;
    fresh->ClearAllEffect();
    copy->SetActive(false);
    StartRoutine(RespawnRoutine());
}

rs::Routine GameControl::RespawnRoutine() {
    co_await rs::WaitForSeconds{kRespawnDelay};
    if (UnitPlayer* fresh = player.get()) {
        // The point is read after the wait, so a SetRespawnPoint call during the delay still takes
        // effect. The tank is moved while inactive, so it does not appear at the place of its
        // loss.
        fresh->transform()->SetPosition(respawnPoint);
        fresh->gameObject()->SetActive(true);
    }
    respawning = false;
    Arx::PlayerRespawned();
}

void GameControl::GameOver(bool won) {
    if (instance) {
        instance->_GameOver(won);
    }
}

void GameControl::_GameOver(bool won) {
    // The first result stands: once gameOver is set, later calls are dropped, whichever outcome
    // they bring.
    if (gameOver || !gameObject()->activeInHierarchy()) {
        return;
    }
    StartRoutine(GameOverRoutine(won));
}

rs::Routine GameControl::GameOverRoutine(bool won) {
    gameOver = true;
    rs::DevLog().info("game over - {}", won ? "win" : "lost");
    co_await rs::WaitForSeconds{kGameOverDelay};
    // The state changes only after the delay, so until then IsGameOver answers false and the level
    // timer can still run.
    gameState = _GameState::GameOver;
    Arx::GameOver(won);
}

void GameControl::LoadScene(std::string_view name) {
    if (name.empty()) {
        return;
    }
    // Resets the time scale first, so that a paused or slowed scene does not pass its speed on to
    // the next one.
    rs::Time::SetTimeScale(1);
    rs::SceneManager::LoadScene(name);
}

void GameControl::LoadMainMenu() {
    if (instance) {
        LoadScene(instance->mainMenu);
    }
}

void GameControl::LoadNextScene() {
    if (instance) {
        LoadScene(instance->nextScene);
    }
}

void GameControl::RestartScene() {
    LoadScene(rs::SceneManager::activeSceneName());
}

void GameControl::ApplyLayerRules(bool shotsMeetShots, bool shotsMeetPickups) {
    const int projectile = Arx::GetLayerShootObject();
    // The last argument switches collisions off, hence the negated flags. With the default fields,
    // shots hit one another and pass through pickups.
    rs::Physics::IgnoreLayerCollision(projectile, projectile, !shotsMeetShots);
    rs::Physics::IgnoreLayerCollision(projectile, Arx::GetLayerCollectible(), !shotsMeetPickups);
    rs::Physics::IgnoreLayerCollision(projectile, Arx::GetLayerTerrain(), true);
    rs::Physics::IgnoreLayerCollision(projectile, Arx::GetLayerTrigger(), true);
    // Loose bodies on the terrain layer turn off walls only; units pass through them.
    rs::Physics::IgnoreLayerCollision(Arx::GetLayerTerrain(), Arx::GetLayerPlayer(), true);
    rs::Physics::IgnoreLayerCollision(Arx::GetLayerTerrain(), Arx::GetLayerAIUnit(), true);
    // Pickups lying in heaps would otherwise pair with one another at every step.
    rs::Physics::IgnoreLayerCollision(Arx::GetLayerCollectible(), Arx::GetLayerCollectible(), true);
}

}  // namespace Corvex
