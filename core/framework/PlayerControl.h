#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class UnitPlayer;

// An older keeper of the player's lives, credits and score that respawns the tank after its
// destruction. It acts only where a scene places it and only through its static operations, which
// do nothing (or answer 0 or none) in a scene without it.
class PlayerControl : public rs::Component {
    RS_COMPONENT(PlayerControl, rs::Component)
public:
    static constexpr float kRespawnDelay = 1.0f;

    static inline rs::Ref<PlayerControl> instance;

    rs::Ref<UnitPlayer> player;
    int playerLife = 0;
    int credits = 0;
    int score = 0;
    rs::Ref<rs::Transform> startPoint;
    glm::vec3 respawnPoint{0.0f};
    bool respawning = false;
    RS_FIELDS(RS_F(player), RS_F(playerLife), RS_F(credits), RS_F(score), RS_F(startPoint),
              RS_F(respawnPoint), RS_F(respawning))

    static PlayerControl* GetInstance() { return instance.get(); }
    static UnitPlayer* GetPlayer();
    static int GetPlayerLife();
    static int GetCredits();
    static int GetScore();
    static void GainLife();
    static void GainCredits(int value);
    static void SpendCredits(int value);
    static void GainScore(int value);
    static void SetRespawnPoint(const glm::vec3& position);
    static void PlayerDestroyed();

protected:
    void Awake() override;
    void Start() override;

private:
    void _PlayerDestroyed();
    rs::Routine RespawnRoutine();
};

}  // namespace Corvex
