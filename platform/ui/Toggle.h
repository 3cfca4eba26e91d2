#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace rs {

// An on/off switch: a click flips it; its check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
    RS_COMPONENT(Toggle, Selectable)
public:
    Ref<Graphic> graphic;
    RS_FIELDS(RS_F(graphic), RS_F(isOn_))

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes and notify is set.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void ShowCheck();

    bool isOn_ = true;
};

}  // namespace rs
