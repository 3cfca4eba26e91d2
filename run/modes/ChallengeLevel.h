#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One row of the challenge list: a chapter's picture and title and its normal and hard buttons.
class ChallengeLevel : public rs::Component {
    RS_COMPONENT(ChallengeLevel, rs::Component)
public:
    enum Status { kStart = 0, kCollect = 1, kCompleted = 2 };

    rs::Ref<rs::GameObject> Parrent;  // the list's object, which holds the ChallengeControl
    int ChallengeID = 0;
    rs::Ref<rs::UiImage> LevelSprite;
    rs::Ref<rs::Text> LevelNameTxt;
    rs::Ref<rs::Button> FirstStartBtn;
    rs::Ref<rs::Button> SecondStartBtn;
    std::vector<std::string> ListFrameBg;  // atlas picture names of the row backgrounds
    int StaTusClick = kStart;
    std::string BtnNomalSprite;
    std::string BtnCollectedSprite;
    std::string BtnRedSprite;
    RS_FIELDS(RS_F(Parrent), RS_F(ChallengeID), RS_F(LevelSprite), RS_F(LevelNameTxt), RS_F(FirstStartBtn),
              RS_F(SecondStartBtn), RS_F(ListFrameBg), RS_F(StaTusClick), RS_F(BtnNomalSprite),
              RS_F(BtnCollectedSprite), RS_F(BtnRedSprite))

    void FirstBtnClick();
    void SecondBtnClick();
    // Writes a button's text, clickability and picture for a challenge that is won or collected.
    void SetButton(rs::Button& button, bool won, bool collected, const std::string& startText,
                   const std::string& collectText, const std::string& completedText);
    // The row's background, drawn among its pictures.
    void PickBackground();
    // The text that is the button's first child.
    static rs::Text* ButtonText(const rs::Button& button);

protected:
    void Start() override;

private:
    void Click(int buttonNumber);
};
