/*
 * Passes presses on a chapter card to the StartMenu on the card's Parrent object, together with
 * the card's own chapter number.
 */
#include "menu/chapters/ButtonChapter.h"

#include "menu/chapters/StartMenu.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ButtonChapter);

namespace {

StartMenu* MenuOf(const rs::Ref<rs::GameObject>& parent) {
    // A null parent or one without a StartMenu gives nullptr, and both click handlers then do
    // nothing.
    return parent ? parent->GetComponent<StartMenu>() : nullptr;
}

}  // namespace

void ButtonChapter::Start() {
    if (BtnPreReward) {
        BtnPreReward->onClick.Add(this, &ButtonChapter::PreRewardClick);
    }
}

void ButtonChapter::PreRewardClick() {
    if (StartMenu* menu = MenuOf(Parrent)) {
        menu->BtnCollectPreReward(CurrentChapter);
    }
}

void ButtonChapter::ChapterClick() {
    if (StartMenu* menu = MenuOf(Parrent)) {
        menu->BtnChapterClick(CurrentChapter);
    }
}
