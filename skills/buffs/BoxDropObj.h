#pragma once

#include "core/framework/hooks/BoxDropHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A breakable box's drop: every hit rolls, and about one hit in five and a half leaves a coin, a
// heart that fills the tank or a magnet where the box stands.
class BoxDropObj : public rs::Component, public Corvex::BoxDropHook {
    RS_COMPONENT(BoxDropObj, rs::Component)
public:
    static constexpr float kRollTop = 1.1f;
    static constexpr int kFewestCoins = 20;
    static constexpr int kMostCoinsBelow = 50;
    static constexpr float kFullHeal = 15;

    float DropPercent = 0.2f;
    rs::Ref<rs::GameObject> CoinObject;
    rs::Ref<rs::GameObject> HpObject;
    rs::Ref<rs::GameObject> MagnetObject;
    RS_FIELDS(RS_F(DropPercent), RS_F(CoinObject), RS_F(HpObject), RS_F(MagnetObject))

    void SpawnDropObj() override;
};
