/*
 * Wraps an object as an entry by finding its parts by child name; Clone copies the source first,
 * then runs the same lookup on the copy.
 */
#include "progression/ui/UISelectItem.h"

#include "platform/runtime/GameObject.h"
#include "progression/ui/UI.h"

namespace Corvex_UI {

UISelectItem::UISelectItem(rs::GameObject* root) {
    rootObj = root;
    UISelectItem::Init();
}

void UISelectItem::Init() {
    UIButton::Init();
    if (!rootObj) {
        return;
    }
    ForEachChild([this](rs::GameObject* child, const std::string& name) {
        if (name == "ImageSelect") {
            selectHighlight = child;
        } else if (name == "ButtonSelect") {
            buttonObj = child;
            // Without this child, selectHighlight may still be set, but button stays as
            // UIButton::Init left it.
            button = child->GetComponent<rs::Button>();
        }
    });
}

UISelectItem UISelectItem::Clone(const rs::GameObject* source, const std::string& name,
                                 const glm::vec3& offset) {
    return UISelectItem(UI::Clone(source, name, offset));
}

}  // namespace Corvex_UI
