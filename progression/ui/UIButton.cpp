/*
 * Wraps a button's object tree and finds its parts by child name. The constructor stores the root
 * before it runs Init, which reads it, and Clone builds a new wrapper around a copied tree. Parts
 * that are not found stay empty, so SetActive tests each one it uses.
 */
#include "progression/ui/UIButton.h"

#include "platform/runtime/GameObject.h"
#include "progression/ui/UI.h"

namespace Corvex_UI {

UIButton::UIButton(rs::GameObject* root) {
    rootObj = root;
    UIButton::Init();
}

void UIButton::Init() {
    UIObject::Init();
    // Without a root the button and the named parts stay empty.
    if (!rootObj) {
        return;
    }
    button = rootObj->GetComponent<rs::Button>();
    ForEachChild([this](rs::GameObject* child, const std::string& name) {
        if (name == "TextAlt") {
            labelAlt = child->GetComponent<rs::Text>();
        } else if (name == "TextAlt2") {
            labelAlt2 = child->GetComponent<rs::Text>();
        } else if (name == "Highlight") {
            imgHighlight = child->GetComponent<rs::UiImage>();
        } else if (name == "HoverHighlight") {
            imgHoverHighlight = child->GetComponent<rs::UiImage>();
        } else if (name == "DisableHighlight") {
            imgDisHighlight = child->GetComponent<rs::UiImage>();
        }
    });
}

UIButton UIButton::Clone(const rs::GameObject* source, const std::string& name, const glm::vec3& offset) {
    return UIButton(UI::Clone(source, name, offset));
}

// Hiding leaves the highlights as they are, and imgHighlight is not touched either way.
void UIButton::SetActive(bool shown) {
    if (shown) {
        if (imgHoverHighlight) {
            imgHoverHighlight->gameObject()->SetActive(false);
        }
        if (imgDisHighlight) {
            imgDisHighlight->gameObject()->SetActive(false);
        }
    }
    if (rootObj) {
        rootObj->SetActive(shown);
    }
}

}  // namespace Corvex_UI
