/*
 * Wires an opponent's row to the arena: the duel button starts a battle and the avatar opens the
 * info popup.
 */
#include "live/arena/DuelItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(DuelItem);

#include "live/arena/PopupArenaManager.h"
#include "platform/runtime/DevLog.h"

void DuelItem::Bind(PopupArenaManager& arena) {
    const rs::Ref<PopupArenaManager> owner(&arena);
    if (DuelBtn) {
        // DuelUserData is read at the tap, not at binding, and an arena that is gone by then is
        // skipped.
        DuelBtn->onClick.Add(this, [this, owner] {
            rs::DevLog().info("arena: duel with {}", DuelUserData.Uid);
            if (PopupArenaManager* target = owner.get()) {
                target->StartDuelBattle(DuelUserData.Uid);
            }
        });
    }
    if (AvataBtn) {
        AvataBtn->onClick.Add(this, [this, owner] {
            if (PopupArenaManager* target = owner.get()) {
                target->ShowPopupInfo(DuelUserData);
            }
        });
    }
}
