#pragma once

#include <glm/glm.hpp>

#include "core/framework/Unit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace Corvex_UI {

// A small hit-point bar over one unit, shown while the unit is below full hit points.
class UIUnitOverlay : public rs::Component {
    RS_COMPONENT(UIUnitOverlay, rs::Component)
public:
    static constexpr float kHeightOffset = 2;  // world units above the unit

    rs::Ref<Corvex::Unit> unit;
    glm::vec2 fullSize{0.0f};
    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::RectTransform> rectT;
    rs::Ref<rs::UiImage> image;

    void Bind(Corvex::Unit* target);
    bool Free() const { return !unit; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void TakeParts();
};

}  // namespace Corvex_UI
