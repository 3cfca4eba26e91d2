/*
 * Listens for the win-or-lose event while enabled and answers a loss with a routine that waits and
 * then loads the Sandbox again; a win is ignored.
 */
#include "app/sandbox/SandboxLoss.h"

#include "core/framework/GameControl.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SandboxLoss);

void SandboxLoss::OnEnable() {
    MyEventManager::EvtWinLose.Add(this, [this](bool won) {
        if (!won) {
            StartRoutine(ReloadLater());
        }
    });
}

void SandboxLoss::OnDisable() {
    MyEventManager::EvtWinLose.Remove(this);
}

rs::Routine SandboxLoss::ReloadLater() {
    // Counts real time, since a wait in game time would not end while that is stopped.
    co_await rs::WaitForSecondsRealtime{reloadDelay};
    Corvex::GameControl::LoadScene("Sandbox");
}
