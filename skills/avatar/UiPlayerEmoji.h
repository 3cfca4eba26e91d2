#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "run/EmojiBubble.h"
#include "run/EtagEmoji.h"

// The run HUD's avatar: on request it shows a face and a speech bubble for a few seconds, then
// stays mute a while longer so the bubble never chatters. Requests made while it is mute or
// hidden are dropped.
class UiPlayerEmoji : public rs::Component, public EmojiBubble {
    RS_COMPONENT(UiPlayerEmoji, rs::Component)
public:
    static constexpr float kDisplayDelay = 0.4f;
    static constexpr float kFaceSeconds = 4;
    static constexpr int kFaceCount = 5;

    static inline rs::Ref<UiPlayerEmoji> _Instant;
    rs::Ref<rs::UiImage> AvataEmoji;
    rs::Ref<rs::GameObject> BubbleChat;
    rs::Ref<rs::Text> ChatTxt;
    std::vector<std::string> ListAvataSprite;  // atlas sprite names: Smile, Suprise, Sad, Happy, Nomal
    bool ReadyToShow = true;
    float TimeWait = 6;
    RS_FIELDS(RS_F(AvataEmoji), RS_F(BubbleChat), RS_F(ChatTxt), RS_F(ListAvataSprite), RS_F(ReadyToShow),
              RS_F(TimeWait))

    // Callers pass an already localised text.
    void ShowEmojiString(EtagEmoji emoji, const std::string& Txt) override;
    // The face's sprite name; empty when the list lacks it.
    std::string GetEmoji(EtagEmoji Emoji) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    rs::Routine DisplayLater(EtagEmoji emoji, std::string text);
    rs::Routine ReadyLater();
    rs::Routine HideFaceLater();
    void Display(EtagEmoji emoji, const std::string& text);

    bool cutShort_ = false;  // hidden while a display or its mute time was under way
};
