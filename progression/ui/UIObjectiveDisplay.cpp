/*
 * Prepares the objective panel, hiding it when no objective is assigned, and empties the
 * description once the objective is complete.
 */
#include "progression/ui/UIObjectiveDisplay.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/ObjectiveTracker.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIObjectiveDisplay);

void UIObjectiveDisplay::Awake() {
    if (!objective) {
        // There is no return here: the references and the canvas group below are still set up for
        // a hidden panel.
        gameObject()->SetActive(false);
    }
    thisObj = gameObject();
    canvasGroup = GetComponent<rs::CanvasGroup>();
    if (!canvasGroup) {
        canvasGroup = gameObject()->AddComponent<rs::CanvasGroup>();
    }
    if (rs::RectTransform* rect = GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void UIObjectiveDisplay::Update() {
    if (objective && objective->IsComplete() && lbObjectiveDesp) {
        lbObjectiveDesp->text.clear();
    }
}

}  // namespace Corvex_UI
