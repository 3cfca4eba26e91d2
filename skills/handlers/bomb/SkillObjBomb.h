#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Ref.h"
#include "skills/handlers/bomb/BombObjectTrigger.h"

// A pooled bomb: lies still for its fuse, blasts for a short window, then goes back to the pool.
class SkillObjBomb : public rs::Component {
    RS_COMPONENT(SkillObjBomb, rs::Component)
public:
    static constexpr int kCoinRolls = 100;
    static constexpr int kCoinFrom = 90;  // rolls of 90 or more leave a coin
    static constexpr int kCoinValueMin = 1;
    static constexpr int kCoinValueEnd = 5;  // coins are worth 1 to 4

    std::vector<rs::Ref<rs::ParticleSystem>> StartParticle;
    rs::Ref<rs::GameObject> bombObj;     // the visible body
    rs::Ref<rs::GameObject> CoinObject;  // the coin pickup template
    rs::Ref<BombObjectTrigger> damageTrigger;
    float fxTime = 1;
    float BombActiveTime = 3;
    float allTime = 6;
    float BombScale = 1;
    std::vector<float> _ListMainModulSize;
    RS_FIELDS(RS_F(StartParticle), RS_F(bombObj), RS_F(CoinObject), RS_F(damageTrigger), RS_F(fxTime),
              RS_F(BombActiveTime), RS_F(allTime), RS_F(BombScale), RS_F(_ListMainModulSize))

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine WaitBomb();
    rs::Routine Waitdeactivetrigger();
    rs::Routine WaitDestroy();
    void Blast();
    void DropCoin();
    void ShowTrigger(bool shown);
    bool sizesRecorded_ = false;
};
