/*
 * Keeps a pool of unit bars and binds one to each unit announced by the framework or passed to
 * NewUnit. Awake fills the pool from the first list entry, which is both the template and a usable
 * bar. _NewUnit looks for a bar to reuse and grows the pool only when none is free.
 */
#include "progression/ui/UIOverlayManager.h"

#include "core/framework/Arx.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "progression/ui/UI.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIOverlayManager);

void UIOverlayManager::Awake() {
    instance = this;
    if (unitOverlayList.empty() || !unitOverlayList.front()) {
        return;
    }
    unitOverlayList.front()->gameObject()->SetActive(false);
    while (static_cast<int>(unitOverlayList.size()) < kPoolSize) {
        AddCopy();
    }
}

void UIOverlayManager::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIOverlayManager::OnEnable() {
    Corvex::Arx::onNewUnitE.Add(this, [this](Corvex::Unit* unit) { _NewUnit(unit); });
}

void UIOverlayManager::OnDisable() {
    Corvex::Arx::onNewUnitE.Remove(this);
}

UIUnitOverlay* UIOverlayManager::AddCopy() {
    // Needs a non-null first entry; both callers test for it before calling.
    const rs::GameObject* source = unitOverlayList.front()->gameObject();
    rs::GameObject* copy = UI::Clone(source);
    UIUnitOverlay* bar = copy ? copy->GetComponent<UIUnitOverlay>() : nullptr;
    if (bar) {
        copy->SetActive(false);
        unitOverlayList.emplace_back(bar);
    }
    return bar;
}

void UIOverlayManager::NewUnit(Corvex::Unit* unit) {
    if (instance) {
        instance->_NewUnit(unit);
    }
}

void UIOverlayManager::_NewUnit(Corvex::Unit* unit) {
    if (!UIMainControl::EnableHPOverlay() || !unit || unitOverlayList.empty() || !unitOverlayList.front()) {
        return;
    }
    UIUnitOverlay* freeBar = nullptr;
    for (const rs::Ref<UIUnitOverlay>& bar : unitOverlayList) {
        if (!bar) {
            continue;
        }
        if (bar->unit.get() == unit) {
            return;  // a pooled unit handed out again keeps its bar
        }
        // The first free bar is only remembered, because a later entry may already hold this unit
        // and must win, or the unit would get two bars.
        if (!freeBar && bar->Free()) {
            freeBar = bar.get();
        }
    }
    if (!freeBar) {
        // kPoolSize is a starting size and not a limit: a further unit gets a new copy, which
        // stays in the list for reuse.
        freeBar = AddCopy();
    }
    if (freeBar) {
        freeBar->Bind(unit);
    }
}

}  // namespace Corvex_UI
