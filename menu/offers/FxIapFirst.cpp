/*
 * Plays a staged reveal, or sets the resting look, each time the component is enabled. After a
 * 0.01 s wait, StartFx reads IsRunAnimationFx to choose, and clears it once a reveal begins, so
 * the next enable shows the resting look unless the flag is set again.
 */
#include "menu/offers/FxIapFirst.h"

#include <utility>

#include "menu/offers/OfferPopupParts.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(FxIapFirst);

using Parts = OfferPopupParts;

void FxIapFirst::OnEnable() {
    StartRoutine(DelayStartFx());
}

rs::Routine FxIapFirst::DelayStartFx() {
    co_await rs::WaitForSeconds{kStartDelay};
    StartFx();
}

void FxIapFirst::StartFx() {
    if (!IsRunAnimationFx) {
        Parts::Show(ShieldImage, true);
        for (const rs::Ref<rs::GameObject>* part :
             {&gateFx, &ShieldObj, &ShieldSpawnFx, &GemHitFx, &ShieldFxObject}) {
            Parts::Show(*part, false);
        }
        Parts::Show(Notiobj, true);
        return;
    }
    IsRunAnimationFx = false;
    Parts::Show(ShieldImage, false);
    if (ShieldAnimation) {
        ShieldAnimation->SetEnabled(true);
    }
    // The routines start together, so each delay counts from this moment and not from the part
    // before: gateFx shows at 1.0 s and Notiobj last, at 2.9 s.
    const std::pair<float, rs::Ref<rs::GameObject>*> reveals[] = {
        {1.0f, &gateFx},   {1.4f, &ShieldSpawnFx},  {1.5f, &ShieldObj},
        {1.8f, &GemHitFx}, {2.2f, &ShieldFxObject}, {2.9f, &Notiobj}};
    for (const auto& [delay, part] : reveals) {
        StartRoutine(DelaySHowFx(delay, *part));
    }
}

rs::Routine FxIapFirst::DelaySHowFx(float DTime, rs::Ref<rs::GameObject> SHowObj) {
    co_await rs::WaitForSeconds{DTime};
    Parts::Show(SHowObj, true);
}
