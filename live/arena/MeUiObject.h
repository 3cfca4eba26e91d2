/*
 * Holds the widgets that PopupArenaManager::FillMeUi writes from the saved profile and current
 * totals, not from a leaderboard record.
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

// The player's own row above the power leaderboard.
class MeUiObject : public rs::Component {
    RS_COMPONENT(MeUiObject, rs::Component)
public:
    // Keeps its earlier text while the game service gives no player id.
    rs::Ref<rs::Text> RankNumTxt;
    rs::Ref<rs::UiImage> AvataUser;
    rs::Ref<rs::Text> UserName;
    rs::Ref<rs::Text> scoreNumTxt;
    rs::Ref<rs::Text> PowNum;
    RS_FIELDS(RS_F(RankNumTxt), RS_F(AvataUser), RS_F(UserName), RS_F(scoreNumTxt), RS_F(PowNum))
};
