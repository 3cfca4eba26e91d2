#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace rs {

// One line of typed text (the player's name): pressing it takes the keyboard focus; typed text
// is appended up to the character limit, Backspace removes the last character, Return or Escape
// ends the edit (onEndEdit) and releases the focus. endReason tells a confirmed edit (Return)
// from one given up (Escape) or left (the focus moved away, the field was hidden).
class InputField : public Selectable, public ISelectHandler, public ITextInputHandler {
    RS_COMPONENT(InputField, Selectable)
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // code points; 0 for no limit
    RS_FIELDS(RS_F(textComponent), RS_F(placeholder), RS_F(characterLimit), RS_F(text_))

    enum class EndReason { None, Done, Canceled, Deselected };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // Called with true when an edit starts and false when it ends, so the window can open and
    // close its text input (an on-screen keyboard where there is one).
    static inline std::function<void(bool)> keyboardRequest;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) without an edit; raises onValueChanged on a change.
    void SetText(const std::string& text);
    bool isFocused() const { return focused_; }
    // How the last edit ended; None while one is under way or before the first.
    EndReason endReason() const { return endReason_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(UiKey key) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowText();
    std::string Limited(std::string_view text) const;

    std::string text_;
    bool focused_ = false;
    EndReason endReason_ = EndReason::None;
};

}  // namespace rs
