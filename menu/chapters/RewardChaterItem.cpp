/*
 * Binds the reward's own button and forwards a press to StartMenu, which decides by ChapterID and
 * RewardID whether to pay.
 */
#include "menu/chapters/RewardChaterItem.h"

#include "menu/chapters/StartMenu.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(RewardChaterItem);

void RewardChaterItem::Awake() {
    if (rs::Button* button = gameObject()->GetComponent<rs::Button>()) {
        button->onClick.Add(this, &RewardChaterItem::RewardClick);
    }
}

void RewardChaterItem::RewardClick() {
    // Without a parrent the press is ignored.
    if (!parrent) {
        return;
    }
    if (StartMenu* menu = parrent->GetComponent<StartMenu>()) {
        menu->ClickGetRewardChapter(ChapterID, RewardID);
    }
}
