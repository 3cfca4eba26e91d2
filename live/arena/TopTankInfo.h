/*
 * Declares one podium place: its widgets, the record it shows and the link from its button to the
 * arena. The arena is passed to Bind, which can be called repeatedly because bound remembers the
 * first success.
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

// One place of the arena's podium: the player's tank model, name, power and equipped items.
class TopTankInfo : public rs::Component {
    RS_COMPONENT(TopTankInfo, rs::Component)
public:
    rs::Ref<rs::Transform> TankModel;  // placeholder whose pose the real model takes
    rs::Ref<rs::UiImage> TankBaseImg;
    rs::Ref<rs::Text> NamePlayer;
    rs::Ref<rs::Text> PowPlayer;
    rs::Ref<rs::Button> TopInfoBtn;
    std::vector<rs::Ref<rs::UiImage>> ListFrame;
    std::vector<rs::Ref<rs::UiImage>> ListThump;
    std::vector<rs::Ref<rs::Text>> ListTxtLv;
    RS_FIELDS(RS_F(TankModel), RS_F(TankBaseImg), RS_F(NamePlayer), RS_F(PowPlayer), RS_F(TopInfoBtn),
              RS_F(ListFrame), RS_F(ListThump), RS_F(ListTxtLv))

    rs::Ref<PopupArenaManager> parrent;
    // A copy of the record, so the button still has its data after the arena's own list changes.
    LeaderboarUserData LbUserData;
    // Turns true only once a listener is added; a call made while TopInfoBtn is missing leaves it
    // false, so a later call can still bind.
    bool bound = false;

    void Bind(PopupArenaManager& arena);
};
