/*
 * Holds the widgets and the record of a leaderboard row, which PopupArenaManager::ShowTopPow fills
 * and then binds. RS_FIELDS names the widget references, while Parrent, IDItem and LbUserData
 * stand outside it and are set in code for a new row.
 */
#pragma once

#include <string>
#include <vector>

#include "core/services/LeaderboarUserData.h"
#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class PopupArenaManager;

// One row of the power leaderboard; the player's own row carries its marks.
class LeaderboardItem : public rs::Component {
    RS_COMPONENT(LeaderboardItem, rs::Component)
public:
    rs::Ref<rs::UiImage> AvataImg;
    rs::Ref<rs::Button> AvataBtn;
    rs::Ref<rs::Text> SttTxt;  // rank
    rs::Ref<rs::Text> NameLv;
    rs::Ref<rs::Text> LeftScoreNum;   // duel score
    rs::Ref<rs::Text> RightScoreNum;  // power
    // Shown together with MeTitle when the record's Uid equals the id in the player's saved
    // profile.
    rs::Ref<rs::GameObject> Mebg;
    rs::Ref<rs::GameObject> MeTitle;
    rs::Ref<rs::UiImage> RightTypeScore;
    rs::Ref<rs::UiImage> LeftTypeScore;
    rs::Ref<rs::UiImage> ScoreSprite;
    rs::Ref<rs::UiImage> PowSprite;
    RS_FIELDS(RS_F(AvataImg), RS_F(AvataBtn), RS_F(SttTxt), RS_F(NameLv), RS_F(LeftScoreNum),
              RS_F(RightScoreNum), RS_F(Mebg), RS_F(MeTitle), RS_F(RightTypeScore), RS_F(LeftTypeScore),
              RS_F(ScoreSprite), RS_F(PowSprite))

    rs::Ref<PopupArenaManager> Parrent;
    int IDItem = 0;  // 0-based position
    LeaderboarUserData LbUserData;

    // Makes the avatar open the info popup.
    void Bind(PopupArenaManager& arena);
};
