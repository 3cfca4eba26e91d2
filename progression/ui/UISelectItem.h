#pragma once

#include "progression/ui/UIButton.h"

namespace Corvex_UI {

// A selectable entry: "ImageSelect" marks the selection, and the button of "ButtonSelect", when
// present, is the entry's button.
class UISelectItem : public UIButton {
public:
    rs::Ref<rs::GameObject> selectHighlight;
    rs::Ref<rs::GameObject> buttonObj;

    UISelectItem() = default;
    explicit UISelectItem(rs::GameObject* root);

    void Init() override;
    static UISelectItem Clone(const rs::GameObject* source, const std::string& name = "",
                              const glm::vec3& offset = glm::vec3(0.0f));
};

}  // namespace Corvex_UI
