/*
 * Passes a press on the row's collect button to the board on Parrent, naming the task by BtnID;
 * the board decides whether it pays.
 */
#include "live/tasks/ListTaskItem.h"

#include "live/tasks/PopupEmmaTask.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ListTaskItem);

void ListTaskItem::Awake() {
    if (BtnCollect) {
        BtnCollect->onClick.Add(this, &ListTaskItem::CollectClick);
    }
}

void ListTaskItem::CollectClick() {
    if (IsDailyTask || !Parrent) {
        return;
    }
    if (PopupEmmaTask* board = Parrent->GetComponent<PopupEmmaTask>()) {
        board->CollectTask(BtnID);
    }
}
