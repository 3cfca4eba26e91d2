/*
 * Declares the popup that shows one player's published record. It holds the widgets for the
 * player's values, a template and a holder for item icons, and the record itself. The record sits
 * outside RS_FIELDS, because it is run-time data and not part of the scene setup.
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

// The arena's player info popup: one published record with its equipped items.
class PopupLbUser : public rs::Component {
    RS_COMPONENT(PopupLbUser, rs::Component)
public:
    rs::Ref<rs::UiImage> AvataUser;
    rs::Ref<rs::Text> UserNameTxt;
    rs::Ref<rs::Text> LevelTxt;
    rs::Ref<rs::Text> PowerTxt;
    rs::Ref<rs::Text> HpTxt;
    rs::Ref<rs::Text> AtkTxt;
    rs::Ref<rs::Text> ChapterTxt;
    rs::Ref<rs::GameObject> LBUserItemPrefab;  // item icon template
    rs::Ref<rs::Transform> WarpItem;           // icon holder
    rs::Ref<rs::Button> CloseBtn;
    // Covers the ten references above; a further widget needs an entry here as well.
    RS_FIELDS(RS_F(AvataUser), RS_F(UserNameTxt), RS_F(LevelTxt), RS_F(PowerTxt), RS_F(HpTxt), RS_F(AtkTxt),
              RS_F(ChapterTxt), RS_F(LBUserItemPrefab), RS_F(WarpItem), RS_F(CloseBtn))

    LeaderboarUserData LbUserData;
};
