#pragma once

#include "platform/anim/Animator.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

// The offer button's attention effect: on a returning player's chapter screen the shield builds
// up piece by piece; otherwise it shows at rest.
class FxIapFirst : public rs::Component {
    RS_COMPONENT(FxIapFirst, rs::Component)
public:
    static constexpr float kStartDelay = 0.01f;

    rs::Ref<rs::GameObject> ShieldImage;
    rs::Ref<rs::GameObject> gateFx;
    rs::Ref<rs::GameObject> ShieldObj;
    rs::Ref<rs::GameObject> ShieldSpawnFx;
    rs::Ref<rs::GameObject> GemHitFx;
    rs::Ref<rs::GameObject> ShieldFxObject;
    rs::Ref<rs::GameObject> Notiobj;
    rs::Ref<rs::Animator> ShieldAnimation;  // the value animation on ShieldObj
    bool IsRunAnimationFx = false;
    RS_FIELDS(RS_F(ShieldImage), RS_F(gateFx), RS_F(ShieldObj), RS_F(ShieldSpawnFx), RS_F(GemHitFx),
              RS_F(ShieldFxObject), RS_F(Notiobj), RS_F(ShieldAnimation), RS_F(IsRunAnimationFx))

    void StartFx();

protected:
    void OnEnable() override;

private:
    rs::Routine DelayStartFx();
    rs::Routine DelaySHowFx(float DTime, rs::Ref<rs::GameObject> SHowObj);
};
