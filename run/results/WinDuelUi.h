#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The duel result view: the opponent's avatar and name, and the score, gem and experience won.
class WinDuelUi : public rs::Component {
    RS_COMPONENT(WinDuelUi, rs::Component)
public:
    rs::Ref<rs::UiImage> AvataUser;
    rs::Ref<rs::Text> UserName;
    rs::Ref<rs::Text> ScoreNum;
    rs::Ref<rs::Text> GemNum;
    rs::Ref<rs::Text> ExpNum;
    RS_FIELDS(RS_F(AvataUser), RS_F(UserName), RS_F(ScoreNum), RS_F(GemNum), RS_F(ExpNum))
};
