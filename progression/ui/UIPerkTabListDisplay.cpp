/*
 * Shows which perks come at which level, reading the level table from the tank's progression and
 * the perk details from its perk store. Init builds one entry for each perk in the table and sizes
 * the content to fit, and Show then brings the marks up to date. As in the repeatable list, an
 * entry's perkID holds an index into the store's list.
 */
#include "progression/ui/UIPerkTabListDisplay.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "progression/PlayerPerk.h"
#include "progression/PlayerProgression.h"
#include "progression/ui/UIPerkPanels.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIPerkTabListDisplay);

namespace {

constexpr const char* kItemName = "Item";

}  // namespace

void UIPerkTabListDisplay::SetPlayer(Corvex::UnitPlayer* tank) {
    // Both pointers are replaced together so that they belong to the same tank; a null or
    // destroyed tank changes neither.
    if (tank && !tank->IsDestroyed()) {
        progress = UIPerkPanels::ProgressionOf(tank);
        playerPerk = UIPerkPanels::StoreOf(tank);
    }
}

bool UIPerkTabListDisplay::Init() {
    UIPerkPanels::SetText(lbDesp, "");
    SetPlayer(Corvex::GameControl::GetPlayer());
    if (!progress || !playerPerk) {
        return false;
    }
    const auto& levels = progress->stats.perkUnlockingAtLevelList;
    for (size_t l = 0; l < levels.size() && itemObj; ++l) {
        for (const int id : levels[l].perkIDList) {
            AddEntry(id, levels[l].level, static_cast<int>(l));
        }
    }
    // Sized after the loop, because the height depends on the number of entries.
    FitContent();
    return true;
}

void UIPerkTabListDisplay::AddEntry(int perkID, int level, int levelPosition) {
    // The number in a clone's name is that of its level, so names can repeat. With level 2
    // granting perks 5 and 6 and level 4 granting 9, perk 5 takes the authored object, 6 is named
    // Item1 and 9 Item2. GetItemIndex compares objects, so this does not matter to hovering.
    UIPerkItem item = itemList.empty()
                          ? UIPerkItem(itemObj.get())
                          : UIPerkItem::Clone(itemObj.get(), kItemName + std::to_string(levelPosition + 1));
    // A perk the store does not know still gets an entry here; Show hides it when it finds no perk
    // for it.
    item.perkID = playerPerk->GetPerkIndex(perkID);
    if (const Corvex::Perk* perk = playerPerk->GetPerkFromIndex(item.perkID)) {
        UIPerkPanels::SetIcon(item, perk->icon);
        UIPerkPanels::SetText(item.label, perk->name);
        UIPerkPanels::ShowIf(item.purchasedHighlight, perk->purchased > 0);
    }
    UIPerkPanels::SetText(item.labelAlt, "- Unlocked at level " + std::to_string(level));
    item.SetCallback([this](rs::GameObject* object) { OnHoverItem(object); },
                     [this](rs::GameObject* object) { OnExitItem(object); }, nullptr, nullptr);
    itemList.push_back(item);
}

void UIPerkTabListDisplay::FitContent() {
    if (itemList.empty() || !itemList.front().rectT) {
        return;
    }
    // Replaces any rectangle set in the scene with the parent of the first entry.
    contentRect = itemList.front().rectT->parentRect();
    if (!contentRect) {
        return;
    }
    // Ten entries give 10 * 55 + 5 = 555; the width is kept.
    const float height = static_cast<float>(itemList.size()) * kEntryHeight + kListMargin;
    contentRect->SetSize(glm::vec2(contentRect->size().x, height));
    rs::DevLog().info("level perk list: first entry {}x{}, {} level entries",
                      itemList.front().rectT->size().x, itemList.front().rectT->size().y,
                      progress->stats.perkUnlockingAtLevelList.size());
}

void UIPerkTabListDisplay::Show() {
    for (UIPerkItem& item : itemList) {
        const Corvex::Perk* perk = playerPerk ? playerPerk->GetPerkFromIndex(item.perkID) : nullptr;
        if (item.perkID < 0 || !perk) {
            item.SetActive(false);
            continue;
        }
        item.SetActive(true);
        const bool granted = perk->purchased > 0;
        // The level text is overwritten once the perk is granted, and nothing here writes it back.
        if (granted) {
            UIPerkPanels::SetText(item.labelAlt, "- Unlocked");
        }
        UIPerkPanels::ShowIf(item.purchasedHighlight, granted);
        // The select highlight serves as the not-yet-granted mark in this tab, so exactly one of
        // the two marks is asked for at a time.
        UIPerkPanels::ShowIf(item.selectHighlight, !granted);
    }
}

void UIPerkTabListDisplay::OnHoverItem(rs::GameObject* object) {
    const int position = GetItemIndex(object);
    if (position < 0 || !playerPerk) {
        return;
    }
    if (const Corvex::Perk* perk = playerPerk->GetPerkFromIndex(itemList[position].perkID)) {
        // The text stays after the pointer leaves, as OnExitItem does nothing in this tab.
        UIPerkPanels::SetText(lbDesp, perk->desp);
    }
}

int UIPerkTabListDisplay::GetItemIndex(const rs::GameObject* object) const {
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (itemList[i].rootObj.get() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Corvex_UI
