#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class Unit;
class UnitPlayer;
class ObjectiveTrackerHook;

// The battle state of a level scene: playing, paused or over, the player unit, the layer rules,
// an optional level timer, score, credits and player lives with respawn. Every operation is
// static and acts on the scene's instance; the queries answer fixed values without one, and the
// operations that need one do nothing (and answer 0 or false) in a scene without it.
class GameControl : public rs::Component {
    RS_COMPONENT(GameControl, rs::Component)
public:
    enum class _GameState { Playing = 0, Paused = 1, GameOver = 2 };

    static constexpr float kRespawnDelay = 1.0f;
    static constexpr float kGameOverDelay = 1.5f;

    static inline rs::Ref<GameControl> instance;

    _GameState gameState = _GameState::Playing;
    bool enableTimer = false;
    float timerDuration = 0;
    bool timesUp = false;
    float remainingDuration = 0;
    int credits = 0;
    int score = 0;
    rs::Ref<UnitPlayer> player;
    bool enableAbility = false;
    bool enableAltFire = false;
    bool enableContinousFire = true;
    bool enableAutoReload = true;
    bool friendly = false;
    bool shootObject = true;
    bool collectible = false;
    rs::Ref<rs::Component> objective;  // a component implementing ObjectiveTrackerHook
    int playerLife = 0;
    rs::Ref<rs::Transform> startPoint;
    glm::vec3 respawnPoint{0.0f};
    bool respawning = false;
    int unitInstanceID = -1;
    std::string mainMenu;
    std::string nextScene;
    bool gameOver = false;
    RS_FIELDS(RS_F(gameState), RS_F(enableTimer), RS_F(timerDuration), RS_F(timesUp), RS_F(remainingDuration),
              RS_F(credits), RS_F(score), RS_F(player), RS_F(enableAbility), RS_F(enableAltFire),
              RS_F(enableContinousFire), RS_F(enableAutoReload), RS_F(friendly), RS_F(shootObject),
              RS_F(collectible), RS_F(objective), RS_F(playerLife), RS_F(startPoint), RS_F(respawnPoint),
              RS_F(respawning), RS_F(unitInstanceID), RS_F(mainMenu), RS_F(nextScene), RS_F(gameOver))

    static GameControl* GetInstance() { return instance.get(); }
    static UnitPlayer* GetPlayer();
    static void SetPlayer(UnitPlayer* unit);

    static bool IsGamePlaying();
    static bool IsGamePaused();
    static bool IsGameOver();
    static void PauseGame();
    static void ResumeGame();

    static bool EnableTimer();
    static bool TimesUp();
    static float GetRemainingDuration();

    static bool EnableAbility();
    static bool EnableAltFire();
    static bool EnableContinousFire();
    static bool EnableAutoReload();
    static bool SOHitFriendly();
    static bool SOHitShootObject();
    static bool SOHitCollectible();

    static int GetCredits();
    static void GainCredits(int value);
    static void SpendCredits(int value);
    static int GetScore();
    static void GainScore(int value);
    static int GetPlayerLife();
    static void GainLife();
    static void SetRespawnPoint(const glm::vec3& position);
    static int GetUnitInstanceID();

    static void ColletibleCollected(rs::Component* pickup);
    static void UnitSpawnerCleared(rs::Component* unitSpawner);
    static void UnitDestroyed(Unit* unit);
    static void PlayerDestroyed();
    static void GameOver(bool won);

    // The collision rules of the framework's layers in a battle: shots meet shots and pickups only
    // as allowed, and never terrain nor trigger volumes. Creation applies them with the authored flags.
    static void ApplyLayerRules(bool shotsMeetShots, bool shotsMeetPickups);

    static void LoadScene(std::string_view name);
    static void LoadMainMenu();
    static void LoadNextScene();
    static void RestartScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ObjectiveTrackerHook* Objective() const;
    rs::Routine TimerRoutine();
    rs::Routine RespawnRoutine();
    rs::Routine GameOverRoutine(bool won);
    void _PlayerDestroyed();
    void _GameOver(bool won);
};

}  // namespace Corvex
