/*
 * Lets a panel receive pointer events of an entry without deriving a class of its own. The panel
 * stores a function for the events it needs, and the pointer handlers call it with the entry's
 * object; events without a function are ignored.
 */
#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace Corvex_UI {

using Callback = std::function<void(rs::GameObject*)>;
using CallbackInputDependent = std::function<void(rs::GameObject*, int)>;

// Relays the pointer's enter, exit, down and up over an interface entry to its panel.
class UIItemCallback : public rs::Component,
                       public rs::IPointerEnterHandler,
                       public rs::IPointerExitHandler,
                       public rs::IPointerDownHandler,
                       public rs::IPointerUpHandler {
    RS_COMPONENT(UIItemCallback, rs::Component)
public:
    Callback enterCB;
    Callback exitCB;
    // The int is the pointerId of the event, which lets a panel tell pointers apart.
    CallbackInputDependent downCB;
    CallbackInputDependent upCB;
    rs::Ref<rs::GameObject> thisObj;
    RS_FIELDS(RS_F_COPY(enterCB), RS_F_COPY(exitCB), RS_F_COPY(downCB), RS_F_COPY(upCB))

    void SetEnterCallback(Callback callback) { enterCB = std::move(callback); }
    // Each event has one slot, so a new callback replaces the earlier one, and an empty one
    // switches the event off.
    void SetExitCallback(Callback callback) { exitCB = std::move(callback); }
    void SetDownCallback(CallbackInputDependent callback) { downCB = std::move(callback); }
    void SetUpCallback(CallbackInputDependent callback) { upCB = std::move(callback); }

    void OnPointerEnter(rs::PointerEventData& data) override;
    void OnPointerExit(rs::PointerEventData& data) override;
    void OnPointerDown(rs::PointerEventData& data) override;
    void OnPointerUp(rs::PointerEventData& data) override;

protected:
    void Awake() override;
};

}  // namespace Corvex_UI
