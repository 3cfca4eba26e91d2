#pragma once

#include "platform/ui/Button.h"
#include "progression/ui/UIObject.h"

namespace Corvex_UI {

// A button entry: besides the icon and label, "TextAlt", "TextAlt2", "Highlight", "HoverHighlight"
// and "DisableHighlight" children and the root's button.
class UIButton : public UIObject {
public:
    rs::Ref<rs::Text> labelAlt;
    rs::Ref<rs::Text> labelAlt2;
    rs::Ref<rs::Button> button;
    rs::Ref<rs::UiImage> imgHoverHighlight;
    rs::Ref<rs::UiImage> imgDisHighlight;
    rs::Ref<rs::UiImage> imgHighlight;

    UIButton() = default;
    explicit UIButton(rs::GameObject* root);

    void Init() override;
    static UIButton Clone(const rs::GameObject* source, const std::string& name = "",
                          const glm::vec3& offset = glm::vec3(0.0f));
    // Showing first switches the hover and disabled highlights off.
    void SetActive(bool shown);
};

}  // namespace Corvex_UI
