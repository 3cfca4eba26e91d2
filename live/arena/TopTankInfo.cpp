/*
 * Registers the podium place and links its button to the arena's info popup.
 */
#include "live/arena/TopTankInfo.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(TopTankInfo);

#include "live/arena/PopupArenaManager.h"

void TopTankInfo::Bind(PopupArenaManager& arena) {
    // A second call adds no second listener, so one click opens the popup once.
    if (bound || !TopInfoBtn) {
        return;
    }
    bound = true;
    const rs::Ref<PopupArenaManager> owner(&arena);
    TopInfoBtn->onClick.Add(this, [this, owner] {
        if (PopupArenaManager* target = owner.get()) {
            // The record is read at click time, so a place refilled after binding shows its new
            // player.
            target->ShowPopupInfo(LbUserData);
        }
    });
}
