/*
 * Half a second after being enabled, moves up to two items parked on PlayModeControl into the
 * inventory through the item hook, then clears the parked state.
 */
#include "run/request/CheckItemRewardIngame.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/ItemGrantHook.h"
#include "core/services/ItemEnums.h"
#include "core/services/MyIten.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/SceneManager.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(CheckItemRewardIngame);

using ItemGrantSlot = Corvex::HookSlot<Corvex::ItemGrantHook>;

void CheckItemRewardIngame::OnEnable() {
    StartRoutine(HandOver());
}

void CheckItemRewardIngame::Grant(const MyIten* item) {
    if (item != nullptr) {
        ItemGrantSlot::Get().AddItemToList(item->ItemUniqueID, static_cast<int>(EItemRarity::NOMAL));
    }
}

rs::Routine CheckItemRewardIngame::HandOver() {
    co_await rs::WaitForSeconds{kDelay};
    // Looked up after the wait, so an instance that changed or went away meanwhile is not used.
    PlayModeControl* request = PlayModeControl::_instance.get();
    if (request == nullptr || !request->IsInGameItemCollect) {
        co_return;
    }
    if (rs::SceneManager::activeSceneName() != kMenuScene) {
        co_return;  // the items stay parked until the menu is back
    }
    if (!ItemGrantSlot::Installed()) {
        rs::DevLog().warn("no item service to grant the items won in the run; they stay parked");
        co_return;
    }
    // A count of 1 grants the first item only, 2 or more grants both; Grant skips an empty slot.
    if (request->NumItemCollect >= 1) {
        Grant(request->ItemReward1);
    }
    if (request->NumItemCollect >= 2) {
        Grant(request->ItemReward2);
    }
    // Cleared only after granting, so the early exits keep the items and a later enable cannot
    // grant them twice.
    request->IsInGameItemCollect = false;
    request->NumItemCollect = 0;
    request->ItemReward1 = nullptr;
    request->ItemReward2 = nullptr;
}
