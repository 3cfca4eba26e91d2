/*
 * Routes collecting to the results: a press on CollectBtn, direct or through the back action,
 * reaches BtnCollectClick with isWin, which passes it to the VictoryPopupControl on parrent.
 */
#include "run/results/PanelVicLose.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "run/results/VictoryPopupControl.h"

RS_REGISTER_COMPONENT(PanelVicLose);

void PanelVicLose::Start() {
    if (CollectBtn) {
        CollectBtn->onClick.Add(this, &PanelVicLose::CollectPressed);
    }
}

// Collect is the panel's only way out, so going back collects too.
void PanelVicLose::OnEnable() {
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] {
        if (CollectBtn) {
            CollectBtn->Press();
        }
    });
}

void PanelVicLose::OnDisable() {
    // Undoes AddPanel from OnEnable, whose callback captures this panel and should not stay
    // registered while it is hidden.
    rs::EventSystem::Current().RemovePanel(*this);
}

void PanelVicLose::Update() {
    rs::Time::SetTimeScale(0);
}

void PanelVicLose::BtnCollectClick(bool won) {
    // Without parrent or its VictoryPopupControl, the press does nothing.
    VictoryPopupControl* results = parrent ? parrent->GetComponent<VictoryPopupControl>() : nullptr;
    if (results != nullptr) {
        results->ListtenBtnCollect(won);
    }
}
