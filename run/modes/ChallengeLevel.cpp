/*
 * Runs one row of the challenge list: it passes button clicks up and dresses the buttons. Start
 * connects both buttons to Click, which calls the list found through Parrent. The list in turn
 * calls SetButton and PickBackground when it builds the row.
 */
#include "run/modes/ChallengeLevel.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "run/modes/ChallengeControl.h"

RS_REGISTER_COMPONENT(ChallengeLevel);

void ChallengeLevel::Start() {
    if (FirstStartBtn) {
        FirstStartBtn->onClick.Add(this, &ChallengeLevel::FirstBtnClick);
    }
    if (SecondStartBtn) {
        SecondStartBtn->onClick.Add(this, &ChallengeLevel::SecondBtnClick);
    }
}

void ChallengeLevel::FirstBtnClick() {
    Click(1);
}

void ChallengeLevel::SecondBtnClick() {
    Click(2);
}

void ChallengeLevel::Click(int buttonNumber) {
    // A row without Parrent, or whose Parrent has no ChallengeControl, ignores its clicks.
    ChallengeControl* list = Parrent ? Parrent->GetComponent<ChallengeControl>() : nullptr;
    if (list != nullptr) {
        list->ChallengeBtnClick(buttonNumber, ChallengeID, StaTusClick);
    }
}

rs::Text* ChallengeLevel::ButtonText(const rs::Button& button) {
    const rs::Transform* holder = button.transform();
    // The label must sit on the button's first child; otherwise the result is null and SetButton
    // leaves the wording alone.
    return holder->childCount() > 0 ? holder->GetChild(0)->gameObject()->GetComponent<rs::Text>() : nullptr;
}

void ChallengeLevel::SetButton(rs::Button& button, bool won, bool collected, const std::string& startText,
                               const std::string& collectText, const std::string& completedText) {
    rs::Text* text = ButtonText(button);
    rs::UiImage* picture = button.GetComponent<rs::UiImage>();
    // Collected counts only together with won: collected alone still ends as a start button.
    // Completed is the one state that cannot be clicked.
    if (won && collected) {
        StaTusClick = kCompleted;
        button.interactable = false;
        if (text != nullptr) {
            text->text = completedText;
        }
        if (picture != nullptr) {
            picture->SetSprite(BtnCollectedSprite);
        }
        return;
    }
    button.interactable = true;
    if (won) {
        StaTusClick = kCollect;
        if (text != nullptr) {
            text->text = collectText;
        }
        if (picture != nullptr) {
            picture->SetSprite(BtnRedSprite);
        }
        return;
    }
    // This state sets no sprite, so the button keeps the picture it already has.
    StaTusClick = kStart;
    if (text != nullptr) {
        text->text = startText;
    }
}

void ChallengeLevel::PickBackground() {
    const std::string* name = rs::Random::Element(ListFrameBg);
    rs::UiImage* background = GetComponent<rs::UiImage>();
    // With no name drawn, or no picture on the row, the background stays as it was.
    if (name != nullptr && background != nullptr) {
        background->SetSprite(*name);
    }
}
