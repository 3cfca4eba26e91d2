/*
 * Plays the opening scene of a first run and the dialogues. On a first play Start shows the ice
 * scene, repeated taps break the ice, and the dialogue then types its lines until the player taps
 * through or skips them; both ways end in CloseStory, which saves progress. CurrentStoryID and
 * CurentStoryTxtOrder pick the line, IsEnd marks that the next tap closes, and typingCoroutine is
 * the line being typed.
 */
#include "run/story/StoryControl.h"

#include <cstdio>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Utf8.h"
#include "run/EmojiBubble.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"

RS_REGISTER_COMPONENT(StoryControl);

namespace {

const glm::vec3 kIceExplosionAt(0, 1, 0);

void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class Handler>
void Bind(const rs::Ref<rs::GameObject>& object, StoryControl* owner, Handler handler) {
    rs::Button* button = object ? object->GetComponent<rs::Button>() : nullptr;
    if (button != nullptr) {
        button->onClick.Add(owner, handler);
    }
}

void SetPauseReady(bool ready) {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = ready;
    }
}

}  // namespace

void StoryControl::Awake() {
    _instant = this;
}

void StoryControl::OnDestroy() {
    // A newer instance may have taken the slot in Awake, and an older one going away must not
    // clear it.
    if (_instant.get() == this) {
        _instant = nullptr;
    }
}

void StoryControl::Start() {
    Bind(HelpPanelBtn, this, &StoryControl::IceClick);
    Bind(PanelTab, this, &StoryControl::ClickNextStory);
    Bind(BtnSkip, this, &StoryControl::SkipBtn);
    _userData = MyUserData::LoadUserData();
    // On a later play the opening objects are hidden, pausing is allowed at once and no dialogue
    // starts from here.
    if (!_userData.IsFirstPlay) {
        SetPauseReady(true);
        Show(IceObject, false);
        Show(FogFxNextScene, false);
        Show(firstStoryObj, false);
        return;
    }
    StartRoutine(OpeningScene());
    Show(FogFxNextScene, true);
    Show(firstStoryObj, true);
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = false;
        run->IsMoveReady = false;
    }
}

rs::Routine StoryControl::OpeningScene() {
    co_await rs::WaitForSeconds(kHintDelay);
    Corvex::HookSlot<EmojiBubble>::Get().ShowEmojiString(EtagEmoji::Suprise,
                                                         rs::Localization::Get("Emoji_Help"));
    co_await rs::WaitForSeconds(kTapTargetDelay);
    Show(HelpPanelBtn, true);
    Show(hitguideObj, true);
}

void StoryControl::IceClick() {
    rs::SoundPlayer::Get().Play(KeyAudio::IceBreak);
    ++IceClickNum;
    if (IceHitFx) {
        IceHitFx->SetActive(false);
        IceHitFx->SetActive(true);  // shown again, its particles play from the start
    }
    // Taps up to kIceTapsHeld only replay the hit effect; the one after them breaks the ice.
    if (IceClickNum <= kIceTapsHeld) {
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::IceExplosion);
    if (IceExplosionfx) {
        ObjectPoolManager::Spawn(IceExplosionfx.get(), kIceExplosionAt, glm::quat(1, 0, 0, 0));
    }
    // Hiding the tap target matters: the count stays above the limit, so one more tap would start
    // the dialogue a second time.
    Show(HelpPanelBtn, false);
    Show(IceObject, false);
    Show(hitguideObj, false);
    StartRoutine(OpenAfterIce());
}

rs::Routine StoryControl::OpenAfterIce() {
    co_await rs::WaitForSeconds(kDialogueDelay);
    ShowCharStory(0);
}

std::string StoryControl::LineKey(const std::string& prefix, int story, int line) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%02d%02d", story, line);
    return prefix + digits;
}

int StoryControl::LineCount() const {
    if (CurrentStoryID < 0 || static_cast<size_t>(CurrentStoryID) >= CharStory.size()) {
        return 0;
    }
    return static_cast<int>(CharStory[static_cast<size_t>(CurrentStoryID)].ListCharTxt.size());
}

std::string StoryControl::CurrentLine() const {
    return rs::Localization::Get(LineKey(BaseLangStory, CurrentStoryID, CurentStoryTxtOrder));
}

void StoryControl::ShowDialogue(bool shown) const {
    Show(PanelTab, shown);
    Show(BtnSkip, shown);
    if (avataCharR) {
        avataCharR->gameObject()->SetActive(shown);
    }
    Show(BubbleCHat, shown);
}

void StoryControl::ShowCharStory(int story) {
    SetPauseReady(false);
    // Game time stops here and CloseStory starts it again, so closing the dialogue by a path that
    // bypasses CloseStory would leave the game frozen.
    rs::Time::SetTimeScale(0);
    IsEnd = false;
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
    CurrentStoryID = story;
    CurentStoryTxtOrder = 0;
    ShowDialogue(true);
    if (story >= 0 && static_cast<size_t>(story) < CharStory.size()) {
        const StoryObject& speaker = CharStory[static_cast<size_t>(story)];
        if (avataCharR) {
            avataCharR->sprite = rs::SpriteAtlas::Find(speaker.AvataSprite);
        }
        if (CharName) {
            CharName->text = speaker.CharName;
        }
    } else {
        rs::DevLog().warn("story {} has no dialogue; only its closing taps remain", story);
    }
    if (CharTxt) {
        CharTxt->text.clear();
    }
    StartTyping();
}

void StoryControl::StartTyping() {
    typingCoroutine = StartRoutine(TypeLine(CurrentLine()));
}

// Real time, because the game stands still while a dialogue is open.
rs::Routine StoryControl::TypeLine(std::string line) {
    for (size_t at = 0; at < line.size();) {
        // Whole code points are appended, since cutting a multi-byte character would put invalid
        // UTF-8 in the text.
        const size_t length = rs::Utf8::CodepointLength(line, at);
        if (CharTxt) {
            CharTxt->text.append(line, at, length);
        }
        at += length;
        co_await rs::WaitForSecondsRealtime(typingSpeed);
    }
}

void StoryControl::ClickNextStory() {
    const bool last = CurentStoryTxtOrder >= LineCount() - 1;
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    if (IsEnd) {
        CloseStory();
        return;
    }
    if (typingCoroutine.IsRunning()) {
        StopRoutine(typingCoroutine);
        typingCoroutine = {};
        if (CharTxt) {
            CharTxt->text = CurrentLine();
        }
        IsEnd = last;
        return;
    }
    if (last) {
        IsEnd = true;
        return;
    }
    if (CharTxt) {
        CharTxt->text.clear();
    }
    ++CurentStoryTxtOrder;
    StartTyping();
}

void StoryControl::SkipBtn() {
    CloseStory();
}

void StoryControl::CloseStory() {
    // A line still being typed would go on appending to CharTxt after the dialogue has closed.
    if (typingCoroutine.IsRunning()) {
        StopRoutine(typingCoroutine);
    }
    typingCoroutine = {};
    SetPauseReady(true);
    rs::Time::SetTimeScale(1);
    CompleteStory();
    ShowDialogue(false);
}

void StoryControl::CompleteStory() {
    // Read afresh, so the save below builds on the stored profile and not on the copy taken in
    // Start.
    UserData profile = MyUserData::LoadUserData();
    // Releases what Start held back on a first play; clearing IsFirstPlay before the save keeps
    // later dialogues from repeating it.
    if (profile.IsFirstPlay) {
        if (SpawnControler* director = SpawnControler::_instance.get()) {
            director->SpawnInit();
        }
        if (InGameControler* run = InGameControler::Instance.get()) {
            run->PauseReady = true;
            run->IsMoveReady = true;
            run->EnableGuideHand();
        }
        profile.IsFirstPlay = false;
    }
    // Raised before it is stored, so closing story 0 saves 1.
    profile.CurrentStoryID = ++CurrentStoryID;
    _userData = profile;
    MyUserData::SaveUsetData(profile);
}
