#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace Corvex_UI {

// A software mouse cursor that widens with the weapon's recoil and shows the reload progress.
class UICursor : public rs::Component {
    RS_COMPONENT(UICursor, rs::Component)
public:
    rs::Ref<rs::RectTransform> cursorT;
    rs::Ref<rs::GameObject> defaultCursorObj;
    rs::Ref<rs::GameObject> reloadingCursorObj;
    rs::Ref<rs::UiImage> imgReloading;
    rs::Ref<rs::RectTransform> rectDefaultCursor;
    glm::vec2 cursorDefaultSize{0.0f};
    bool reloading = false;
    RS_FIELDS(RS_F(cursorT), RS_F(defaultCursorObj), RS_F(reloadingCursorObj), RS_F(imgReloading))

    void ShowReloading();
    void HideReloading();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Corvex_UI
