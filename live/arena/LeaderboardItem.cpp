/*
 * Connects the avatar of a leaderboard row to the arena's info popup, passing the record the row
 * holds when the tap comes.
 */
#include "live/arena/LeaderboardItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(LeaderboardItem);

#include "live/arena/PopupArenaManager.h"

void LeaderboardItem::Bind(PopupArenaManager& arena) {
    const rs::Ref<PopupArenaManager> owner(&arena);
    if (AvataBtn) {
        AvataBtn->onClick.Add(this, [this, owner] {
            if (PopupArenaManager* target = owner.get()) {
                target->ShowPopupInfo(LbUserData);
            }
        });
    }
}
