/*
 * Runs one-line text editing on top of the event system's selection. Selection starts an edit in
 * OnSelect, and losing it ends the edit in OnDeselect. Typed text and Backspace both go through
 * SetText, which filters, stores, shows and then announces the new value. Return and Escape record
 * their reason first and then give up the selection, so listeners of onEndEdit can already read
 * how the edit ended.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace rs {

RS_REGISTER_COMPONENT(InputField);

namespace {
constexpr float kCaretBlinkPeriod = 1.0f;
}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

std::string InputField::Limited(std::string_view text) const {
    std::string clean;
    // Control characters (line breaks, tabs) have no place in a one-line name.
    for (size_t i = 0; i < text.size(); i += Utf8::CodepointLength(text, i)) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes of a multi-byte UTF-8 character are 0x80 or above, so this test drops only ASCII
        // control characters.
        if (c >= 0x20 && c != 0x7F) {
            clean.append(text.substr(i, Utf8::CodepointLength(text, i)));
        }
    }
    // The limit is applied after filtering, so dropped characters use up none of it: "a", tab,
    // "bc" with limit 2 gives "ab".
    if (characterLimit > 0) {
        return std::string(Utf8::Prefix(clean, static_cast<size_t>(characterLimit)));
    }
    return clean;
}

void InputField::SetText(const std::string& text) {
    const std::string next = Limited(text);
    // Typing into a full field ends here: with limit 3, "abc" plus "d" is cut back to "abc", and
    // no event is raised.
    if (next == text_) {
        return;
    }
    text_ = next;
    ShowText();
    onValueChanged.Raise(text_);
}

void InputField::ActivateInputField() {
    EventSystem::Current().SetSelected(gameObject());
}

void InputField::DeactivateInputField() {
    if (EventSystem::Current().selected() == gameObject()) {
        EventSystem::Current().SetSelected(nullptr);
    } else {
        // Ends an edit that is still open although the selection is elsewhere; OnDeselect does
        // nothing if there is none.
        OnDeselect();
    }
}

void InputField::OnSelect() {
    if (!IsInteractable() || focused_) {
        return;
    }
    focused_ = true;
    // None lets OnDeselect see whether a key has given a reason for ending this edit.
    endReason_ = EndReason::None;
    if (keyboardRequest) {
        keyboardRequest(true);
    }
    ShowText();
}

void InputField::OnDeselect() {
    if (!focused_) {
        return;
    }
    // Cleared before the callbacks, so a second OnDeselect returns early and onEndEdit is raised
    // once per edit.
    focused_ = false;
    if (endReason_ == EndReason::None) {
        endReason_ = EndReason::Deselected;
    }
    if (keyboardRequest) {
        keyboardRequest(false);
    }
    ShowText();
    onEndEdit.Raise(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (focused_) {
        SetText(text_ + std::string(utf8));
    }
}

void InputField::OnKey(UiKey key) {
    if (!focused_) {
        return;
    }
    switch (key) {
        case UiKey::Backspace: {
            std::string shorter = text_;
            Utf8::PopBack(shorter);
            SetText(shorter);
            break;
        }
        case UiKey::Return:
            // Must be set before deactivating: OnDeselect fills in Deselected when it finds None.
            endReason_ = EndReason::Done;
            DeactivateInputField();
            break;
        case UiKey::Escape:
            endReason_ = EndReason::Canceled;
            DeactivateInputField();
            break;
    }
}

void InputField::Update() {
    Selectable::Update();
    if (focused_) {
        // Redrawn on each update while focused, because the caret depends on the time.
        ShowText();
    }
}

void InputField::OnDisable() {
    if (EventSystem::Current().selected() == gameObject()) {
        EventSystem::Current().SetSelected(nullptr);
    }
    // Called here: the event system sends nothing to a field that is being disabled.
    OnDeselect();
    Selectable::OnDisable();
}

void InputField::ShowText() {
    if (Graphic* hint = placeholder.get()) {
        hint->SetEnabled(text_.empty() && !focused_);
    }
    Text* shown = textComponent.get();
    if (!shown) {
        return;
    }
    // A blinking caret at the end while editing; tags in a name are shown as typed.
    shown->richText = false;
    const bool caretOn =
        focused_ && std::fmod(Time::unscaledTime(), kCaretBlinkPeriod) < kCaretBlinkPeriod / 2;
    // The caret goes only into the displayed string, never into text_. At time 3.25 it is on, at
    // 3.75 off.
    shown->text = caretOn ? text_ + "|" : text_;
}

}  // namespace rs
