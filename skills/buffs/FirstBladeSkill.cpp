/*
 * Runs a repeating pulse from two routines: Pulse waits, shows the hurting volume and starts its
 * own successor, while ClosePulse hides the volume again. Enabling begins with the volume hidden
 * and the particles stopped, so the first hit comes after a full cooldown.
 */
#include "skills/buffs/FirstBladeSkill.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(FirstBladeSkill);

void FirstBladeSkill::OnEnable() {
    ShowTrigger(false);
    StartRoutine(Pulse());
    for (const rs::Ref<rs::ParticleSystem>& particles : ListParticle) {
        if (particles) {
            particles->Stop();
        }
    }
}

rs::Routine FirstBladeSkill::Pulse() {
    co_await rs::WaitForSeconds{CooldownTime};
    for (const rs::Ref<rs::ParticleSystem>& particles : ListParticle) {
        if (particles) {
            particles->Play();
        }
    }
    ShowTrigger(true);
    // The next wait starts alongside the close timer, so the shown time doesn't lengthen the
    // cycle: with a 2 s cooldown the volume shows at 2 s and 4 s and hides at 2.2 s and 4.2 s.
    StartRoutine(Pulse());
    StartRoutine(ClosePulse());
}

rs::Routine FirstBladeSkill::ClosePulse() {
    co_await rs::WaitForSeconds{kPulseShown};
    ShowTrigger(false);
}

void FirstBladeSkill::ShowTrigger(bool shown) {
    if (DamageTrigger) {
        DamageTrigger->SetActive(shown);
    }
}
