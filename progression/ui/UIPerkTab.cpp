/*
 * Builds the perk grid, either from entries authored one by one or by cloning the first one for
 * each listed perk, and then keeps the marks, the detail texts and the purchase button in step
 * with the store. Clicks lead through OnPerkItem to Select, which moves the highlight and
 * refreshes the details. Selection works by position in perkItemList, while the store is asked by
 * the perk ID kept in each entry. Init has to run before the entries and buttons respond.
 */
#include "progression/ui/UIPerkTab.h"

#include <algorithm>
#include <cmath>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "progression/PlayerPerk.h"
#include "progression/ui/UIMessage.h"
#include "progression/ui/UIPerkPanels.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIPerkTab);

namespace {

constexpr const char* kPerkButtonName = "PerkButton";
constexpr const char* kDespTail = "    ";

}  // namespace

void UIPerkTab::SetPlayer(Corvex::UnitPlayer* tank) {
    // A null or destroyed tank leaves the earlier store pointer in place, whereas
    // UpdatePerkItemList replaces it even with null.
    if (tank && !tank->IsDestroyed()) {
        playerPerk = UIPerkPanels::StoreOf(tank);
    }
}

void UIPerkTab::Init() {
    // The store comes first because BuildGrid makes no entries without it.
    SetPlayer(Corvex::GameControl::GetPlayer());
    if (manualSetup) {
        BuildManualEntries();
    } else {
        BuildGrid();
    }
    // The purchase button is wrapped before UpdateDisplay below, which writes its label and its
    // interactable state.
    if (butPurchaseObj) {
        butPurchase = UIButton(butPurchaseObj.get());
        if (butPurchase.button) {
            butPurchase.button->onClick.Add(this, &UIPerkTab::OnPurchaseButton);
        }
    }
    if (butCloseObj) {
        butClose = UIButton(butCloseObj.get());
    }
    UpdatePerkItemList();
    UpdateDisplay();
}

void UIPerkTab::TakeEntry(UIPerkItem& item, bool selected) {
    if (item.selectHighlight) {
        item.selectHighlight->SetActive(selected);
    }
    // The callback captures the tab and not the item, since the item is a local that is then
    // copied into perkItemList; the clicked object is used to find the entry again.
    item.SetCallback(
        nullptr, nullptr, [this](rs::GameObject* object, int id) { OnPerkItem(object, id); }, nullptr);
}

void UIPerkTab::BuildManualEntries() {
    for (size_t i = 0; i < perkItemObjList.size(); ++i) {
        if (!perkItemObjList[i]) {
            continue;
        }
        UIPerkItem item(perkItemObjList[i].get());
        // IDs are matched by authored position, so a skipped empty slot still uses up its ID, and
        // slots past the end of the ID list get -1. With objects {empty, A, B} and IDs {3, 5}, A
        // gets 5 and B gets -1.
        item.perkID = i < manualPerkIDList.size() ? manualPerkIDList[i] : -1;
        // The list is still empty only for the first entry kept, so that one starts highlighted
        // even if earlier slots were empty.
        TakeEntry(item, perkItemList.empty());
        perkItemList.push_back(item);
    }
}

void UIPerkTab::BuildGrid() {
    if (!playerPerk || perkItemObjList.empty() || !perkItemObjList.front()) {
        return;
    }
    if (layoutGroup) {
        layoutGroup->SetEnabled(true);
    }
    rs::GameObject* first = perkItemObjList.front().get();
    for (const Corvex::Perk& perk : playerPerk->perkList) {
        if (std::find(unAvaiPerkIDList.begin(), unAvaiPerkIDList.end(), perk.ID) != unAvaiPerkIDList.end()) {
            continue;
        }
        // Counts the entries kept so far, so an excluded perk leaves no gap. With perks 1, 2 and 3
        // and 2 excluded, perk 1 takes the authored object and perk 3 a clone named PerkButton2.
        const int position = static_cast<int>(perkItemList.size());
        UIPerkItem item = position == 0
                              ? UIPerkItem(first)
                              : UIPerkItem::Clone(first, kPerkButtonName + std::to_string(position + 1));
        UIPerkPanels::SetIcon(item, perk.icon);
        item.perkID = perk.ID;
        TakeEntry(item, position == 0);
        perkItemList.push_back(item);
    }
    UpdateContentRectSize();
}

void UIPerkTab::UpdateContentRectSize() {
    if (!layoutGroup || perkItemList.empty()) {
        return;
    }
    const int entries = static_cast<int>(perkItemList.size());
    // At least one column, since the row count below divides by it.
    const int columns = std::max(1, layoutGroup->ColumnCount(entries));
    // Rounds up so that a partly filled last row counts: 7 entries in 3 columns give (7 + 2) / 3 =
    // 3 rows. With cells 50 high, spacing 10 and top padding 5, the height is 3 * 60 + 5 = 185.
    const int rows = (entries + columns - 1) / columns;
    const float height = static_cast<float>(rows) * (layoutGroup->cellSize.y + layoutGroup->spacing.y) +
                         layoutGroup->padding.top;
    if (rs::RectTransform* rect = layoutGroup->GetComponent<rs::RectTransform>()) {
        rect->SetSize(glm::vec2(rect->size().x, height));
    }
}

void UIPerkTab::Show() {
    UpdatePerkItemList();
    UpdateDisplay();
}

void UIPerkTab::UpdatePerkItemList() {
    playerPerk = UIPerkPanels::StoreOf(Corvex::GameControl::GetPlayer());
    if (!playerPerk) {
        return;
    }
    UIPerkPanels::SetText(lbPerkPoint, std::to_string(playerPerk->perkPoint));
    UIPerkPanels::SetText(lbPerkRsc, "Currency: " + std::to_string(playerPerk->perkCurrency));
    for (UIPerkItem& item : perkItemList) {
        const bool bought = playerPerk->IsPerkPurchased(item.perkID);
        // IsPerkAvailable answers with a reason, and an empty one means the perk can be had. A
        // bought perk never shows the unavailable mark, whatever the reason.
        const bool available = playerPerk->IsPerkAvailable(item.perkID).empty();
        UIPerkPanels::ShowIf(item.purchasedHighlight, bought);
        UIPerkPanels::ShowIf(item.unavailableHighlight, !bought && !available);
        UIPerkPanels::ShowIf(item.connector, bought);
    }
}

void UIPerkTab::UpdateDisplay() {
    if (!playerPerk || selectID < 0 || selectID >= static_cast<int>(perkItemList.size())) {
        return;
    }
    const Corvex::Perk* perk = playerPerk->GetPerk(perkItemList[selectID].perkID);
    if (!perk) {
        return;
    }
    UIPerkPanels::SetText(lbPerkName, perk->name);
    UIPerkPanels::SetText(lbPerkDesp, perk->desp + kDespTail);
    // A bought perk clears both the requirement and the cost and locks the button, then returns so
    // that the purchase texts below do not overwrite this.
    if (perk->Purchased()) {
        UIPerkPanels::SetText(lbPerkReq, "");
        UIPerkPanels::SetText(lbPerkCost, "");
        UIPerkPanels::SetText(butPurchase.label, "Purchased");
        UIPerkPanels::SetInteractable(butPurchase, false);
        return;
    }
    UIPerkPanels::SetText(butPurchase.label, "Purchase");
    const std::string reason = perk->IsAvailable();
    // Either the cost or the reason is filled in, never both: an empty reason shows the cost and
    // enables the button.
    UIPerkPanels::SetText(lbPerkCost, reason.empty() ? "Cost: " + std::to_string(perk->cost) : "");
    UIPerkPanels::SetText(lbPerkReq, reason);
    UIPerkPanels::SetInteractable(butPurchase, reason.empty());
}

int UIPerkTab::GetButtonID(const rs::GameObject* object) const {
    for (size_t i = 0; i < perkItemList.size(); ++i) {
        if (perkItemList[i].rootObj.get() == object) {
            return static_cast<int>(i);
        }
    }
    // An object that is in no entry yields 0, the position of the first entry.
    return 0;
}

void UIPerkTab::Select(int position) {
    // The old highlight is hidden before selectID changes, as the old position is lost afterwards.
    // The new position must not be negative, because only its upper bound is checked.
    if (selectID >= 0 && selectID < static_cast<int>(perkItemList.size())) {
        UIPerkPanels::ShowIf(perkItemList[selectID].selectHighlight, false);
    }
    selectID = position;
    if (selectID < static_cast<int>(perkItemList.size())) {
        UIPerkPanels::ShowIf(perkItemList[selectID].selectHighlight, true);
    }
    UpdateDisplay();
}

void UIPerkTab::OnPerkItem(rs::GameObject* object, int /*pointerID*/) {
    Select(GetButtonID(object));
}

void UIPerkTab::OnPurchaseButton() {
    if (!playerPerk || selectID < 0 || selectID >= static_cast<int>(perkItemList.size())) {
        return;
    }
    // PurchasePerk returns the refusal text, empty on success. A refusal is shown as a message and
    // leaves the display as it was.
    const std::string refusal = playerPerk->PurchasePerk(perkItemList[selectID].perkID, true);
    if (!refusal.empty()) {
        UIMessage::Display(refusal, glm::vec4(0.0f));
        return;
    }
    // All entries are refreshed, not just the bought one, since the points and the availability of
    // other perks may have changed.
    UpdatePerkItemList();
    UpdateDisplay();
}

void UIPerkTab::OnDisable() {
    butPurchase.SetActive(true);
    for (UIPerkItem& item : perkItemList) {
        item.SetActive(true);
    }
}

}  // namespace Corvex_UI
