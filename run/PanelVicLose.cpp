/*
 * Freezes game time while the result panel is up and passes its collect click on to the results
 * popup.
 */
#include "run/PanelVicLose.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "run/VictoryPopupControl.h"

RS_REGISTER_COMPONENT(PanelVicLose);

void PanelVicLose::Start() {
    if (CollectBtn) {
        CollectBtn->onClick.Add(this, &PanelVicLose::CollectPressed);
    }
}

void PanelVicLose::Update() {
    // Set again each frame, so a time scale written elsewhere does not last.
    rs::Time::SetTimeScale(0);
}

void PanelVicLose::BtnCollectClick(bool won) {
    VictoryPopupControl* results = parrent ? parrent->GetComponent<VictoryPopupControl>() : nullptr;
    if (results != nullptr) {
        results->ListtenBtnCollect(won);
    }
}
