/*
 * Wraps an interface object and looks up its parts once, at construction, by the names of its
 * direct children. Clone builds a wrapper round a fresh copy, and SetCallback attaches pointer
 * handlers to the root. With a null root these steps do nothing and the references stay null.
 */
#include "progression/ui/UIObject.h"

#include "platform/runtime/GameObject.h"
#include "progression/ui/UI.h"

namespace Corvex_UI {

UIObject::UIObject(rs::GameObject* root) : rootObj(root) {
    // A virtual call in a constructor cannot reach a derived override, so a derived class must run
    // its own Init for its extra parts.
    UIObject::Init();
}

void UIObject::ForEachChild(const std::function<void(rs::GameObject*, const std::string&)>& visit) const {
    if (!rootObj) {
        return;
    }
    const rs::Transform* root = rootObj->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        rs::GameObject* child = root->GetChild(i)->gameObject();
        visit(child, child->name());
    }
}

void UIObject::Init() {
    if (!rootObj) {
        return;
    }
    rectT = rootObj->GetComponent<rs::RectTransform>();
    imgRoot = rootObj->GetComponent<rs::UiImage>();
    // Parts that are not found stay null; if two children share a name, the later one wins.
    ForEachChild([this](rs::GameObject* child, const std::string& name) {
        if (name == "Image") {
            imgIcon = child->GetComponent<rs::UiImage>();
        } else if (name == "Text") {
            label = child->GetComponent<rs::Text>();
        }
    });
}

UIObject UIObject::Clone(const rs::GameObject* source, const std::string& name, const glm::vec3& offset) {
    return UIObject(UI::Clone(source, name, offset));
}

void UIObject::SetCallback(Callback enter, Callback exit, CallbackInputDependent down,
                           CallbackInputDependent up) {
    if (!rootObj) {
        return;
    }
    itemCallback = rootObj->AddComponent<UIItemCallback>();
    itemCallback->SetEnterCallback(std::move(enter));
    itemCallback->SetExitCallback(std::move(exit));
    itemCallback->SetDownCallback(std::move(down));
    itemCallback->SetUpCallback(std::move(up));
}

}  // namespace Corvex_UI
