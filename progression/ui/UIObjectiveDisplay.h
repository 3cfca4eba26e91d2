#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Corvex {
class ObjectiveTracker;
}

namespace Corvex_UI {

// The level objective's name and description; the description clears once the objective is met.
class UIObjectiveDisplay : public rs::Component {
    RS_COMPONENT(UIObjectiveDisplay, rs::Component)
public:
    rs::Ref<Corvex::ObjectiveTracker> objective;
    rs::Ref<rs::Text> lbObjectiveName;
    rs::Ref<rs::Text> lbObjectiveDesp;
    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    RS_FIELDS(RS_F(objective), RS_F(lbObjectiveName), RS_F(lbObjectiveDesp))

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Corvex_UI
