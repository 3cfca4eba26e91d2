#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ui/UIItemCallback.h"

namespace Corvex_UI {

// An authored interface entry wrapped for its panel: the parts are found by the names of the
// root's direct children ("Image" the icon, "Text" the label).
class UIObject {
public:
    rs::Ref<rs::GameObject> rootObj;
    rs::Ref<rs::RectTransform> rectT;
    rs::Ref<rs::UiImage> imgRoot;
    rs::Ref<rs::UiImage> imgIcon;
    rs::Ref<rs::Text> label;
    rs::Ref<UIItemCallback> itemCallback;

    UIObject() = default;
    explicit UIObject(rs::GameObject* root);
    virtual ~UIObject() = default;
    UIObject(const UIObject&) = default;
    UIObject& operator=(const UIObject&) = default;

    virtual void Init();
    static UIObject Clone(const rs::GameObject* source, const std::string& name = "",
                          const glm::vec3& offset = glm::vec3(0.0f));
    void SetCallback(Callback enter, Callback exit, CallbackInputDependent down, CallbackInputDependent up);

protected:
    // Calls visit with each direct child of the root and its name.
    void ForEachChild(const std::function<void(rs::GameObject*, const std::string&)>& visit) const;
};

}  // namespace Corvex_UI
