/*
 * Alternates between hidden and shown in one endless routine, starting hidden.
 */
#include "skills/buffs/ShockWaveControl.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ShockWaveControl);

void ShockWaveControl::Start() {
    ShowWave(false);
    StartRoutine(Cycle());
}

rs::Routine ShockWaveControl::Cycle() {
    while (true) {
        co_await rs::WaitForSeconds{WaitTime};
        ShowWave(true);
        // The two waits add up to the cycle: with 10 s and 1 s the wave shows at 10 s, hides at 11
        // s and shows again at 21 s.
        co_await rs::WaitForSeconds{DisableTime};
        ShowWave(false);
    }
}

void ShockWaveControl::ShowWave(bool shown) const {
    if (WaveObject) {
        WaveObject->SetActive(shown);
    }
    if (par) {
        // Activated before Play, so the effect starts on an active object.
        par->gameObject()->SetActive(shown);
        if (shown) {
            par->Play();
        }
    }
}
