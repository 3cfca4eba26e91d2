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

// One row of the arena's duel list: an opponent, its duel button and the mark once beaten.
class DuelItem : public rs::Component {
    RS_COMPONENT(DuelItem, rs::Component)
public:
    rs::Ref<rs::UiImage> AvataImg;
    rs::Ref<rs::Button> DuelBtn;
    rs::Ref<rs::Button> AvataBtn;
    rs::Ref<rs::Text> NameLvTxt;
    rs::Ref<rs::Text> PowTxt;
    rs::Ref<rs::Text> ScoreTxt;
    rs::Ref<rs::GameObject> ClearObj;  // the beaten mark
    rs::Ref<rs::Text> IDUser;
    rs::Ref<rs::Text> GemRewardTxt;
    rs::Ref<rs::Text> ScoreRewardTxt;
    rs::Ref<rs::Text> energyTxt;
    RS_FIELDS(RS_F(AvataImg), RS_F(DuelBtn), RS_F(AvataBtn), RS_F(NameLvTxt), RS_F(PowTxt), RS_F(ScoreTxt),
              RS_F(ClearObj), RS_F(IDUser), RS_F(GemRewardTxt), RS_F(ScoreRewardTxt), RS_F(energyTxt))

    rs::Ref<PopupArenaManager> Parrent;
    LeaderboarUserData DuelUserData;

    // Binds the row's buttons to the arena: a duel with this opponent, or its info popup.
    void Bind(PopupArenaManager& arena);
};
