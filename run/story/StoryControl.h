#pragma once

#include <string>
#include <vector>

#include "core/services/UserData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "run/story/StoryObject.h"

// The first run's opening: the tank frozen in ice that the player taps free, then a dialogue
// typed line by line; closing it starts the first wave. Also plays the dialogue after the first
// wave while the profile's story counter stands at 1.
class StoryControl : public rs::Component {
    RS_COMPONENT(StoryControl, rs::Component)
public:
    static constexpr int kIceTapsHeld = 3;
    static constexpr float kHintDelay = 9;
    static constexpr float kTapTargetDelay = 1;
    static constexpr float kDialogueDelay = 1.5f;

    static inline rs::Ref<StoryControl> _instant;

    rs::Ref<rs::GameObject> IceObject;
    rs::Ref<rs::GameObject> IceExplosionfx;
    rs::Ref<rs::GameObject> IceHitFx;
    rs::Ref<rs::GameObject> HelpPanelBtn;
    rs::Ref<rs::GameObject> hitguideObj;
    int IceClickNum = 0;
    rs::Ref<rs::UiImage> avataCharR;
    rs::Ref<rs::GameObject> BubbleCHat;
    rs::Ref<rs::Text> CharName;
    rs::Ref<rs::Text> CharTxt;
    rs::Ref<rs::GameObject> PanelTab;
    rs::Ref<rs::GameObject> BtnSkip;
    std::vector<StoryObject> CharStory;
    float typingSpeed = 0.025f;
    int CurrentStoryID = 0;
    int CurentStoryTxtOrder = 0;
    rs::RoutineHandle typingCoroutine;
    UserData _userData;
    bool IsEnd = false;
    rs::Ref<rs::GameObject> SpaceScene;
    rs::Ref<rs::GameObject> HelpScene;
    rs::Ref<rs::GameObject> FogFxNextScene;
    rs::Ref<rs::GameObject> firstStoryObj;
    std::string BaseLangStory = "StoryTxt_";
    RS_FIELDS(RS_F(IceObject), RS_F(IceExplosionfx), RS_F(IceHitFx), RS_F(HelpPanelBtn), RS_F(hitguideObj),
              RS_F(avataCharR), RS_F(BubbleCHat), RS_F(CharName), RS_F(CharTxt), RS_F(PanelTab),
              RS_F(BtnSkip), RS_F(CharStory), RS_F(typingSpeed), RS_F(SpaceScene), RS_F(HelpScene),
              RS_F(FogFxNextScene), RS_F(firstStoryObj), RS_F(BaseLangStory))

    void ShowCharStory(int story);
    void IceClick();
    void ClickNextStory();
    void SkipBtn();

    // The localisation term of a line: the prefix, then story and line with two digits at least.
    static std::string LineKey(const std::string& prefix, int story, int line);
    bool IsTyping() const { return typingCoroutine.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    rs::Routine OpeningScene();
    rs::Routine OpenAfterIce();
    rs::Routine TypeLine(std::string line);
    std::string CurrentLine() const;
    int LineCount() const;
    void StartTyping();
    void CloseStory();
    void CompleteStory();
    void ShowDialogue(bool shown) const;
};
