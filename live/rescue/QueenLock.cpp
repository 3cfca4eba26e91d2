/*
 * Passes a press of the lock's button, bound at most once, to its SaveQueenControl, which decides
 * the outcome.
 */
#include "live/rescue/QueenLock.h"

#include "live/rescue/SaveQueenControl.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(QueenLock);

void QueenLock::Start() {
    if (ItemBtn && !bound_) {
        bound_ = true;
        ItemBtn->onClick.Add(this, &QueenLock::btnClick);
    }
}

void QueenLock::btnClick() {
    if (parrent) {
        parrent->BtnClick(BtnID);
    }
}
