/*
 * Lists the perks named in perkIDList, the first on the authored object and the rest on clones,
 * and sells them through an unlock button in each entry. Hovering an entry or its button shows the
 * perk's description, and leaving clears it. Here an entry's perkID holds the perk's index in the
 * store's list, not its ID, so lookups go through GetPerkFromIndex. Entries and unlock buttons
 * live in two lists paired by position.
 */
#include "progression/ui/UIPerkTabList.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "progression/PlayerPerk.h"
#include "progression/ui/UIPerkPanels.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIPerkTabList);

namespace {

constexpr const char* kItemName = "Item";
constexpr const char* kUnlockButtonName = "ButtonUnlock";

}  // namespace

void UIPerkTabList::SetPlayer(Corvex::UnitPlayer* tank) {
    if (tank && !tank->IsDestroyed()) {
        playerPerk = UIPerkPanels::StoreOf(tank);
    }
}

void UIPerkTabList::Init() {
    SetPlayer(Corvex::GameControl::GetPlayer());
    if (playerPerk && itemObj) {
        for (size_t k = 0; k < perkIDList.size(); ++k) {
            const int index = playerPerk->GetPerkIndex(perkIDList[k]);
            // An ID the store does not know gives a negative index and is left out. With IDs {4,
            // 99, 7} and 99 unknown, 4 takes the authored object and 7 becomes a clone named
            // Item3, as the name follows the position in perkIDList.
            if (index >= 0) {
                AddEntry(playerPerk->perkList[index], index, static_cast<int>(k));
            }
        }
    }
    // With nothing to list, the authored entry is hidden too, as it would otherwise stay up as an
    // unfilled row. Entries are deactivated before the list that reaches them is cleared.
    if (perkIDList.empty()) {
        for (UIPerkItem& item : itemList) {
            item.SetActive(false);
        }
        if (itemObj) {
            itemObj->SetActive(false);
        }
        itemList.clear();
    }
    UpdateDisplay();
    // UpdateDisplay returns before its own clearing when there is no store, so the description is
    // emptied here as well.
    UIPerkPanels::SetText(lbDesp, "");
}

void UIPerkTabList::AddEntry(const Corvex::Perk& perk, int perkIndex, int listPosition) {
    UIPerkItem item = itemList.empty()
                          ? UIPerkItem(itemObj.get())
                          : UIPerkItem::Clone(itemObj.get(), kItemName + std::to_string(listPosition + 1));
    // Stores the index, which PerkOfEntry and OnUnlockButton hand to GetPerkFromIndex; an ID here
    // would pick the wrong perk.
    item.perkID = perkIndex;
    UIPerkPanels::SetIcon(item, perk.icon);
    UIPerkPanels::SetText(item.label, perk.name);
    item.SetCallback([this](rs::GameObject* object) { OnHoverItem(object); },
                     [this](rs::GameObject* object) { OnExitItem(object); }, nullptr, nullptr);
    WrapUnlockButtons(item);
    itemList.push_back(item);
}

void UIPerkTabList::WrapUnlockButtons(const UIPerkItem& item) {
    const rs::Transform* root = item.rootObj->transform();
    // Looks at direct children only. Because a button's position in unlockButtonList is used as
    // its entry's position in itemList, each entry needs exactly one child of this name to keep
    // the two lists aligned.
    for (int i = 0; i < root->childCount(); ++i) {
        rs::GameObject* child = root->GetChild(i)->gameObject();
        if (child->name() != kUnlockButtonName) {
            continue;
        }
        UIButton unlock(child);
        unlock.SetCallback([this](rs::GameObject* object) { OnHoverButton(object); },
                           [this](rs::GameObject* object) { OnExitButton(object); },
                           [this](rs::GameObject* object, int id) { OnUnlockButton(object, id); }, nullptr);
        unlockButtonList.push_back(unlock);
    }
}

const Corvex::Perk* UIPerkTabList::PerkOfEntry(int entry) const {
    // Accepts the -1 that the index lookups return, so the hover handlers can pass their result
    // straight in and test only for null.
    if (!playerPerk || entry < 0 || entry >= static_cast<int>(itemList.size())) {
        return nullptr;
    }
    return playerPerk->GetPerkFromIndex(itemList[entry].perkID);
}

void UIPerkTabList::UpdateDisplay() {
    if (!playerPerk) {
        return;
    }
    UIPerkPanels::SetText(lbPerkCurrency, std::to_string(playerPerk->perkCurrency));
    for (size_t i = 0; i < itemList.size(); ++i) {
        const Corvex::Perk* perk = PerkOfEntry(static_cast<int>(i));
        if (!perk) {
            continue;
        }
        // The limit is shown only when it is above 0: 2 bought with a limit of 5 reads 2/5, and
        // with a limit of 0 just 2.
        const std::string count =
            std::to_string(perk->purchased) +
            (perk->limit > 0 ? std::string("/").append(std::to_string(perk->limit)) : "");
        UIPerkPanels::SetText(itemList[i].labelAlt, count);
        // The button offers exactly the buys that would go through.
        const bool buyable = perk->PurchaseRefusal(playerPerk, true).empty();
        UIPerkPanels::SetInteractable(itemList[i], buyable);
        // Guards against fewer unlock buttons than entries.
        if (i < unlockButtonList.size()) {
            UIPerkPanels::SetInteractable(unlockButtonList[i], buyable);
        }
    }
    // Every refresh empties the description, so after a purchase it stays blank until the next
    // hover.
    UIPerkPanels::SetText(lbDesp, "");
}

void UIPerkTabList::OnUnlockButton(rs::GameObject* object, int /*pointerID*/) {
    const int position = GetButtonIndex(object);
    if (position < 0 || !playerPerk || position >= static_cast<int>(itemList.size())) {
        return;
    }
    if (Corvex::Perk* perk = playerPerk->GetPerkFromIndex(itemList[position].perkID)) {
        playerPerk->PurchasePerk(*perk, true);
    }
    // Refreshes whether or not the purchase went through, since its result is not read here. One
    // purchase can change what the remaining currency buys, so all entries are updated.
    UpdateDisplay();
}

void UIPerkTabList::OnHoverButton(rs::GameObject* object) {
    if (const Corvex::Perk* perk = PerkOfEntry(GetButtonIndex(object))) {
        UIPerkPanels::SetText(lbDesp, perk->desp);
    }
}

void UIPerkTabList::OnExitButton(rs::GameObject* object) {
    if (GetButtonIndex(object) >= 0) {
        UIPerkPanels::SetText(lbDesp, "");
    }
}

void UIPerkTabList::OnHoverItem(rs::GameObject* object) {
    if (const Corvex::Perk* perk = PerkOfEntry(GetItemIndex(object))) {
        UIPerkPanels::SetText(lbDesp, perk->desp);
    }
}

void UIPerkTabList::OnExitItem(rs::GameObject* object) {
    if (GetItemIndex(object) >= 0) {
        UIPerkPanels::SetText(lbDesp, "");
    }
}

int UIPerkTabList::GetButtonIndex(const rs::GameObject* object) const {
    for (size_t i = 0; i < unlockButtonList.size(); ++i) {
        if (unlockButtonList[i].rootObj.get() == object) {
            return static_cast<int>(i);
        }
    }
    // Unlike a default of 0, -1 keeps an unknown object from acting on the first entry.
    return -1;
}

int UIPerkTabList::GetItemIndex(const rs::GameObject* object) const {
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (itemList[i].rootObj.get() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Corvex_UI
