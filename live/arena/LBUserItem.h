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

// One item icon of the arena's player info popup.
class LBUserItem : public rs::Component {
    RS_COMPONENT(LBUserItem, rs::Component)
public:
    rs::Ref<rs::Button> ItemBtn;  // does nothing when tapped
    rs::Ref<rs::Text> ItemLevelTxt;
    rs::Ref<rs::UiImage> ItemType;
    rs::Ref<rs::UiImage> ItemBg;
    rs::Ref<rs::UiImage> ItemThump;
    std::vector<std::string> SpriteBgImg;  // rarity frames by rarity 0 to 5
    rs::Ref<rs::GameObject> SSimage;       // the top-item mark
    RS_FIELDS(RS_F(ItemBtn), RS_F(ItemLevelTxt), RS_F(ItemType), RS_F(ItemBg), RS_F(ItemThump),
              RS_F(SpriteBgImg), RS_F(SSimage))

    rs::Ref<rs::GameObject> Parrent;
    const MyIten* _MyIten = nullptr;  // entry of the loaded game database
    int ItemID = 0;
    int ItemLevel = 0;
    std::string ItemTypeSprite;
};
