/*
 * Forwards a click on one of the row's three lane buttons, with the row's index, to the popup that
 * built the row. The row changes no state itself: the popup saves and then rebuilds the list.
 */
#include "menu/leveltrack/BoostListItem.h"

#include "menu/leveltrack/PopupProBoost.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(BoostListItem);

void BoostListItem::Start() {
    if (FreeBtn) {
        FreeBtn->onClick.Add(this, &BoostListItem::FreeBtnClick);
    }
    if (x1Btn) {
        x1Btn->onClick.Add(this, &BoostListItem::x1BtnClick);
    }
    if (x2Btn) {
        x2Btn->onClick.Add(this, &BoostListItem::x2BtnClick);
    }
}

bool BoostListItem::Locked(const rs::Ref<rs::GameObject>& lock) {
    // A lane without a lock object, or with a hidden one, counts as open.
    return lock && lock->activeSelf();
}

void BoostListItem::FreeBtnClick() {
    if (Parrent && !Locked(FreeLock)) {
        Parrent->FreeCollect(IDItem);
    }
}

void BoostListItem::x1BtnClick() {
    if (Parrent && !Locked(x1Lock)) {
        Parrent->x1Collect(IDItem);
    }
}

void BoostListItem::x2BtnClick() {
    if (Parrent && !Locked(x2Lock)) {
        Parrent->x2Collect(IDItem);
    }
}
