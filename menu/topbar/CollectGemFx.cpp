/*
 * Shows the menu's reward effects and restarts their particles on each call. The public Show
 * methods go through the one static Show, and callers reach the component through _instant, which
 * Awake sets.
 */
#include "menu/topbar/CollectGemFx.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/UiParticles.h"

RS_REGISTER_COMPONENT(CollectGemFx);

void CollectGemFx::Awake() {
    _instant = this;
    for (const rs::Ref<rs::GameObject>* effect : {&GemFx, &GoldFx}) {
        if (*effect) {
            (*effect)->SetActive(false);
        }
    }
}

// Clears the slot only if it still points here, so a newer instance that has taken it over stays
// registered.
void CollectGemFx::OnDestroy() {
    if (_instant.get() == this) {
        _instant = nullptr;
    }
}

void CollectGemFx::Show(const rs::Ref<rs::GameObject>& effect) {
    if (!effect) {
        return;
    }
    effect->SetActive(true);
    for (rs::ParticleSystem* particles : effect->GetComponentsInChildren<rs::ParticleSystem>()) {
        // Stopping first makes a system that is still running start over.
        particles->Stop(true);
        particles->Play();
    }
    for (rs::UiParticles* burst : effect->GetComponentsInChildren<rs::UiParticles>()) {
        burst->Play();
    }
}

// The effects are looked up after the wait, so one that is gone by then is skipped.
rs::Routine CollectGemFx::DelayDisableFx() {
    co_await rs::WaitForSeconds{kDisableDelay};
    for (const rs::Ref<rs::GameObject>* effect : {&GemFx, &GoldFx}) {
        if (*effect) {
            (*effect)->SetActive(false);
        }
    }
}
