#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The revive panel shown when the tank is destroyed: spends one of the run's item revives, or
// offers one rewarded video per run; giving up ends the run as lost. Keeps the game stopped.
class RespawnControl : public rs::Component {
    RS_COMPONENT(RespawnControl, rs::Component)
public:
    static constexpr float kVideoProtection = 3.5f;

    rs::Ref<rs::Button> RespawnBtn;
    rs::Ref<rs::Button> GiveUpBtn;
    rs::Ref<rs::Text> BtnTxt;
    rs::Ref<rs::Text> ValueTxt;
    rs::Ref<rs::GameObject> RespawnIcon;
    rs::Ref<rs::GameObject> RespawnFx;
    rs::Ref<rs::GameObject> AdsIcon;
    int AdRespawnNum = 0;
    RS_FIELDS(RS_F(RespawnBtn), RS_F(GiveUpBtn), RS_F(BtnTxt), RS_F(ValueTxt), RS_F(RespawnIcon),
              RS_F(RespawnFx), RS_F(AdsIcon), RS_F(AdRespawnNum))

    void RespawnFc();
    void REVIAL1Complete(const rs::RewardedVideoResult& result);
    void LosePopup();

    // "x" and the count written in its shortest form ("x2", "x1.5").
    static std::string RevivesText(float revives);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void RestorePlayer();
    void ShowIcons(bool itemRevive) const;
};
