/*
 * Wraps an authored or cloned object as a perk entry by picking its marks and connector parts out
 * of its children by name. A part that is not found stays null, so users of an entry have to check
 * each one.
 */
#include "progression/ui/UIPerkItem.h"

#include <vector>

#include "platform/runtime/GameObject.h"
#include "progression/ui/UI.h"

namespace Corvex_UI {

UIPerkItem::UIPerkItem(rs::GameObject* root) {
    rootObj = root;
    UIPerkItem::Init();
}

void UIPerkItem::Init() {
    UIButton::Init();
    if (!rootObj) {
        return;
    }
    // The children are gathered first: moving the connector changes the list being walked.
    std::vector<std::pair<rs::GameObject*, std::string>> children;
    ForEachChild(
        [&children](rs::GameObject* child, const std::string& name) { children.emplace_back(child, name); });
    for (const auto& [child, name] : children) {
        if (name == "SelectHighlight") {
            selectHighlight = child;
            child->SetActive(false);
        } else if (name == "PurchasedHighlight") {
            purchasedHighlight = child;
        } else if (name == "UnavailableHighlight") {
            unavailableHighlight = child;
        } else if (name == "Connector") {
            connector = child;
        } else if (name == "ConnectorBG") {
            connectorBG = child;
        }
        // Runs as soon as both parts are known, in whichever order they come. With Connector,
        // ConnectorBG and PurchasedHighlight, the move happens at the second child, and the third
        // pass finds it already done.
        if (connector && connectorBG) {
            DetachConnector();
        }
    }
}

void UIPerkItem::DetachConnector() {
    if (connector->transform()->parent() == connectorBG->transform()) {
        return;
    }
    // The connector goes under its background first, so moving the background to the entry's
    // parent takes both out together.
    connector->transform()->SetParent(connectorBG->transform());
    rs::Transform* itemParent = rectT ? rectT->transform()->parent() : nullptr;
    connectorBG->transform()->SetParent(itemParent);
    connector->SetActive(false);
}

UIPerkItem UIPerkItem::Clone(const rs::GameObject* source, const std::string& name, const glm::vec3& offset) {
    return UIPerkItem(UI::Clone(source, name, offset));
}

}  // namespace Corvex_UI
