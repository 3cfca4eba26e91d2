#pragma once

#include "progression/ui/UIButton.h"

namespace Corvex_UI {

// A perk entry of the perk tab, with its highlight states and the connector to the previous entry,
// which is moved out of the entry so that it stays put when the entry moves.
class UIPerkItem : public UIButton {
public:
    int perkID = 0;
    rs::Ref<rs::GameObject> selectHighlight;
    rs::Ref<rs::GameObject> purchasedHighlight;
    rs::Ref<rs::GameObject> unavailableHighlight;
    rs::Ref<rs::GameObject> connector;
    rs::Ref<rs::GameObject> connectorBG;

    UIPerkItem() = default;
    explicit UIPerkItem(rs::GameObject* root);

    void Init() override;
    static UIPerkItem Clone(const rs::GameObject* source, const std::string& name = "",
                            const glm::vec3& offset = glm::vec3(0.0f));

private:
    void DetachConnector();
};

}  // namespace Corvex_UI
