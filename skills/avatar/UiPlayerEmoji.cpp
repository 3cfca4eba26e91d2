/*
 * Plays each request as a chain of timed routines. ShowEmojiString starts DisplayLater, which
 * calls Display after a short delay; Display clears ReadyToShow and starts one timer that hides
 * the face and another that ends the mute time. Hiding the object breaks this chain, so OnDisable
 * marks it in cutShort_ and OnEnable restores the idle state.
 */
#include "skills/avatar/UiPlayerEmoji.h"

#include <array>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(UiPlayerEmoji);

void UiPlayerEmoji::Awake() {
    _Instant = this;
    Corvex::HookSlot<EmojiBubble>::Install(this);
}

void UiPlayerEmoji::OnDestroy() {
    Corvex::HookSlot<EmojiBubble>::Uninstall(this);
    // Clears the shared reference only if it is still this object, so a newer avatar's entry
    // survives the older one's destruction.
    if (_Instant.get() == this) {
        _Instant = nullptr;
    }
}

void UiPlayerEmoji::OnDisable() {
    // A mark already set is kept until OnEnable has dealt with it.
    cutShort_ = cutShort_ || !ReadyToShow;
}

void UiPlayerEmoji::OnEnable() {
    if (!cutShort_) {
        return;
    }
    // The timers that would have ended the display ended with the hiding: end it now, or the
    // avatar would stay mute for the rest of the run.
    cutShort_ = false;
    ReadyToShow = true;
    if (AvataEmoji) {
        AvataEmoji->gameObject()->SetActive(false);
    }
}

std::string UiPlayerEmoji::GetEmoji(EtagEmoji Emoji) const {
    // A value outside the cases below falls back to the Nomal face.
    size_t index = 4;
    switch (Emoji) {
        case EtagEmoji::Smile:
            index = 0;
            break;
        case EtagEmoji::Suprise:
            index = 1;
            break;
        case EtagEmoji::Sad:
            index = 2;
            break;
        case EtagEmoji::Happy:
            index = 3;
            break;
        case EtagEmoji::Nomal:
            index = 4;
            break;
    }
    return index < ListAvataSprite.size() ? ListAvataSprite[index] : std::string();
}

void UiPlayerEmoji::ShowEmojiString(EtagEmoji emoji, const std::string& Txt) {
    if (ReadyToShow && gameObject()->activeInHierarchy()) {
        StartRoutine(DisplayLater(emoji, Txt));
    }
}

// The text is taken by value because the routine outlives the call; a reference could dangle after
// the wait.
rs::Routine UiPlayerEmoji::DisplayLater(EtagEmoji emoji, std::string text) {
    co_await rs::WaitForSeconds{kDisplayDelay};
    Display(emoji, text);  // a routine only resumes while its object is shown
}

void UiPlayerEmoji::Display(EtagEmoji emoji, const std::string& text) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    ReadyToShow = false;
    if (AvataEmoji) {
        AvataEmoji->SetSprite(GetEmoji(emoji));
        AvataEmoji->gameObject()->SetActive(true);
    }
    if (BubbleChat) {
        BubbleChat->SetActive(true);
    }
    if (ChatTxt) {
        ChatTxt->text = text;
    }
    // Both timers start together: by default the face goes after 4 seconds and requests are taken
    // again after 6.
    StartRoutine(ReadyLater());
    StartRoutine(HideFaceLater());
}

rs::Routine UiPlayerEmoji::ReadyLater() {
    co_await rs::WaitForSeconds{TimeWait};
    ReadyToShow = true;
}

rs::Routine UiPlayerEmoji::HideFaceLater() {
    co_await rs::WaitForSeconds{kFaceSeconds};
    if (AvataEmoji) {
        AvataEmoji->gameObject()->SetActive(false);
    }
}
