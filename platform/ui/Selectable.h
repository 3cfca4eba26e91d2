#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace rs {

// Base of the controls a pointer operates. Tints its target graphic by state: normal, hovered or
// highlighted by the keys and the pad, pressed, or disabled (not interactable itself, or inside a
// canvas group that is not); its highlight frame, when it has one, is shown while highlighted.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    RS_ABSTRACT_COMPONENT(Selectable, Component)
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Ref<GameObject> highlightFrame;
    RS_FIELDS(RS_F(interactable), RS_F(targetGraphic), RS_F(colors), RS_F(highlightFrame))

    bool IsInteractable() const;
    void SetInteractable(bool value);
    State currentState() const;
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    // Confirmed by the keys or the pad while highlighted; a control that acts overrides it.
    virtual void OnSubmit() {}

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override { ApplyLook(); }
    void OnDisable() override;
    void ApplyLook();

private:
    void ShowFrame(bool shown);

    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace rs
