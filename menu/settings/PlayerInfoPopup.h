#pragma once

#include <string>
#include <vector>

#include "core/services/UserData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The player info popup of the settings: avatar, name, account level, chapter and win and lose
// counts, and the tank's power, attack and hit points. The back key, or its close button, hides
// it with its sub-popups.
class PlayerInfoPopup : public rs::Component {
    RS_COMPONENT(PlayerInfoPopup, rs::Component)
public:
    rs::Ref<rs::UiImage> AvataFrame;
    rs::Ref<rs::UiImage> ExpProgress;  // a fill image, 0 to 1
    rs::Ref<rs::Text> PlayerTxtName;
    rs::Ref<rs::Text> LvTxt;
    rs::Ref<rs::Text> LeftInfo;
    rs::Ref<rs::Text> RightInfo;
    std::vector<rs::Ref<rs::GameObject>> ListChildInfoPopup;
    rs::Ref<rs::Button> CloseBtn;
    RS_FIELDS(RS_F(AvataFrame), RS_F(ExpProgress), RS_F(PlayerTxtName), RS_F(LvTxt), RS_F(LeftInfo),
              RS_F(RightInfo), RS_F(ListChildInfoPopup), RS_F(CloseBtn))

    // "Chapter: 4\nWin: 7\nLose: 2" in the current language.
    static std::string LeftInfoText(const UserData& profile);
    // "Pow: " the whole power, then the attack and hit point totals as plain numbers.
    static std::string RightInfoText(float power, float totalDamage, float totalHitPoints);

    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
