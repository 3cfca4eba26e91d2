/*
 * Passes pointer events on to whichever callbacks are set, together with the object this component
 * sits on.
 */
#include "progression/ui/UIItemCallback.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/PointerEventData.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIItemCallback);

void UIItemCallback::Awake() {
    // Stored once here, so the callbacks receive this object as their first argument.
    thisObj = gameObject();
}

void UIItemCallback::OnPointerEnter(rs::PointerEventData& /*data*/) {
    // An empty std::function throws when called, so an unset callback is skipped.
    if (enterCB) {
        enterCB(thisObj.get());
    }
}

void UIItemCallback::OnPointerExit(rs::PointerEventData& /*data*/) {
    if (exitCB) {
        exitCB(thisObj.get());
    }
}

void UIItemCallback::OnPointerDown(rs::PointerEventData& data) {
    if (downCB) {
        downCB(thisObj.get(), data.pointerId);
    }
}

void UIItemCallback::OnPointerUp(rs::PointerEventData& data) {
    if (upCB) {
        upCB(thisObj.get(), data.pointerId);
    }
}

}  // namespace Corvex_UI
