#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The run's rewarded-video offers as the battle reads them: whether each offer was taken and how
// many waves it still lasts. The offers themselves set these; a run scene always carries one.
class GameAdsComtrol : public rs::Component {
    RS_COMPONENT(GameAdsComtrol, rs::Component)
public:
    static inline rs::Ref<GameAdsComtrol> Instance;

    bool Is_X2DamageNum = false;
    bool Is_ShieldNum = false;
    bool Is_OnfireNum = false;
    int Ads_Wavex2AtkNum = 3;
    int Ads_WaveShieldNum = 4;
    int Ads_WaveFireNum = 5;
    bool Is_SpawnGemNum = false;
    bool Is_SpawnItemNum = false;
    RS_FIELDS(RS_F(Is_X2DamageNum), RS_F(Is_ShieldNum), RS_F(Is_OnfireNum), RS_F(Ads_Wavex2AtkNum),
              RS_F(Ads_WaveShieldNum), RS_F(Ads_WaveFireNum), RS_F(Is_SpawnGemNum), RS_F(Is_SpawnItemNum))

    bool DamageShieldActive() const { return Is_ShieldNum && Ads_WaveShieldNum >= 1; }
    bool DoubleDamageActive() const { return Is_X2DamageNum && Ads_Wavex2AtkNum >= 1; }

protected:
    void Awake() override;
};
