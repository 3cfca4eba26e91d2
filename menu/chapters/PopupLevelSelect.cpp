#include "menu/chapters/PopupLevelSelect.h"

#include "menu/shell/PressFeedback.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(PopupLevelSelect);

void PopupLevelSelect::Start() {
    for (const rs::Ref<rs::GameObject>* button :
         {&BtnMonthCard, &BtnProBoost, &BtnfirstPurchase, &BtnEmmaTask, &BtnValueSaver}) {
        EvtTriggerSet(button->get());
    }
    if (rs::Button* task = BtnEmmaTask ? BtnEmmaTask->GetComponent<rs::Button>() : nullptr) {
        task->onClick.Add(this, &PopupLevelSelect::OpenEmmaTask);
    }
}

void PopupLevelSelect::Update() {
    if (rs::Input::GetKeyDown(rs::KeyCode::Escape) || rs::Input::GetButtonDown("Cancel")) {
        CheckBackBtnClosePopup();
    }
}

void PopupLevelSelect::CheckBackBtnClosePopup() {
    rs::Transform* holder = transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        holder->GetChild(i)->gameObject()->SetActive(false);
    }
}

void PopupLevelSelect::OpenEmmaTask() {
    if (popupEmmaTask) {
        popupEmmaTask->SetActive(true);
    }
}

void PopupLevelSelect::BtnResponse(rs::GameObject* button, bool isDown) {
    PressFeedback::Respond(button, isDown);
}

void PopupLevelSelect::EvtTriggerSet(rs::GameObject* button) {
    PressFeedback::Attach(button);
}
