#pragma once

#include <string>
#include <vector>

#include "core/services/RewardChapterInfo.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One chapter reward on the card (one per boss of the chapter): its amount and icon, and the
// marks of a reward ready to collect and of one collected.
class RewardChaterItem : public rs::Component {
    RS_COMPONENT(RewardChaterItem, rs::Component)
public:
    rs::Ref<rs::GameObject> parrent;  // the StartMenu object
    int ChapterID = 0;
    int RewardID = 0;
    ERewardChapterType Etype = ERewardChapterType::coins;
    rs::Ref<rs::UiImage> IconImage;
    rs::Ref<rs::Text> TxtValue;
    int NumValue = 0;
    rs::Ref<rs::GameObject> Noti;
    rs::Ref<rs::Text> BossName;
    rs::Ref<rs::UiImage> imageFrame;
    std::vector<std::string> FrameSprite;  // at least four frame pictures
    std::string CoinSprite = "coins";
    std::string GemSprite = "gems";
    rs::Ref<rs::GameObject> CheckIcon;
    RS_FIELDS(RS_F(parrent), RS_F(ChapterID), RS_F(RewardID), RS_F(Etype), RS_F(IconImage), RS_F(TxtValue),
              RS_F(NumValue), RS_F(Noti), RS_F(BossName), RS_F(imageFrame), RS_F(FrameSprite),
              RS_F(CoinSprite), RS_F(GemSprite), RS_F(CheckIcon))

    void RewardClick();

protected:
    void Awake() override;
};
