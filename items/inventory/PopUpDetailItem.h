#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/services/MyIten.h"
#include "items/inventory/PopupResetItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The detail popup of one owned item: picture, rarity, level, stat, its four abilities (locked
// above the rarity), prices of one level or of as many as affordable, and the equip, upgrade and
// reset buttons, which it forwards to the item service as events.
class PopUpDetailItem : public rs::Component {
    RS_COMPONENT(PopUpDetailItem, rs::Component)
public:
    // What the popup shows of one record.
    struct Shown {
        MyIten item;
        int orderId = 0;
        int level = 1;
        int rarity = 0;
        bool equipped = false;
        int coins = 0;     // balance of "coins"
        int resource = 0;  // balance of the item type's upgrade resource
    };

    static inline rs::Ref<PopUpDetailItem> _instance;
    bool IsPopupShow = false;
    int InventoryID = 0;
    rs::Ref<rs::UiImage> ImageThump;
    rs::Ref<rs::UiImage> imageFrame;
    rs::Ref<rs::UiImage> ImageDmgType;
    rs::Ref<rs::GameObject> ssImage;
    std::string DmgSprite;
    std::string HpSprite;
    rs::Ref<rs::Text> RarityItem;
    rs::Ref<rs::Text> ItemName;
    rs::Ref<rs::Text> LevelTxt;
    rs::Ref<rs::Text> DmgText;
    std::vector<rs::Ref<rs::Text>> SkillEffectTxt;
    std::vector<rs::Ref<rs::GameObject>> LockIcon;
    rs::Ref<rs::GameObject> UpEffect;
    rs::Ref<rs::GameObject> DownEffect;
    rs::Ref<rs::Text> EquipBtnText;
    rs::Ref<rs::Button> BtnEquip;
    rs::Ref<rs::GameObject> UpgradeHint;
    rs::Ref<rs::Button> BtnUpgrade;
    rs::Ref<rs::Button> BtnSwitchMax;
    rs::Ref<rs::GameObject> MaxLevelStatus;
    int levelItem = 1;
    std::string ResStringx1 = "000/000";
    std::string ResStringMax = "Max/Max";
    std::string CoinStringx1 = "000";
    std::string CoinStringMax = "999";
    rs::Ref<rs::UiImage> ImageResIcon;
    rs::Ref<rs::Text> UpgradeResTxt;
    rs::Ref<rs::Text> UpgradeCoinTxt;
    rs::Ref<rs::UiImage> MaxBtnImage;
    rs::Ref<rs::Text> MaxText;
    rs::Ref<rs::Button> ResetButton;
    rs::Ref<PopupResetItem> ResetPopup;
    rs::Ref<rs::Button> BtnResetConfirm;
    rs::Ref<rs::Button> BtnClose;
    float TimeStep = 0.5f;
    float TimeClickUpgrade = 0.5f;
    bool IsMax = false;
    glm::vec4 BlueColor{9 / 255.0f, 100 / 255.0f, 158 / 255.0f, 1.0f};
    glm::vec4 LightBlueColor{0.0f, 177 / 255.0f, 202 / 255.0f, 1.0f};
    RS_FIELDS(RS_F(IsPopupShow), RS_F(InventoryID), RS_F(ImageThump), RS_F(imageFrame), RS_F(ImageDmgType),
              RS_F(ssImage), RS_F(DmgSprite), RS_F(HpSprite), RS_F(RarityItem), RS_F(ItemName),
              RS_F(LevelTxt), RS_F(DmgText), RS_F(SkillEffectTxt), RS_F(LockIcon), RS_F(UpEffect),
              RS_F(DownEffect), RS_F(EquipBtnText), RS_F(BtnEquip), RS_F(UpgradeHint), RS_F(BtnUpgrade),
              RS_F(BtnSwitchMax), RS_F(MaxLevelStatus), RS_F(levelItem), RS_F(ResStringx1),
              RS_F(ResStringMax), RS_F(CoinStringx1), RS_F(CoinStringMax), RS_F(ImageResIcon),
              RS_F(UpgradeResTxt), RS_F(UpgradeCoinTxt), RS_F(MaxBtnImage), RS_F(MaxText), RS_F(ResetButton),
              RS_F(ResetPopup), RS_F(BtnResetConfirm), RS_F(BtnClose), RS_F(TimeStep), RS_F(TimeClickUpgrade),
              RS_F(IsMax), RS_F(BlueColor), RS_F(LightBlueColor))

    // Shows the popup (a hidden one opens in one-level mode) filled from the record.
    void Fill(const Shown& shown, const std::string& frame, const std::string& resourceIcon);
    void Close();
    bool ResetShown() const;

    void SwitchUpBtn();
    void UpgradeItem();
    void UpgradeMaxItem();
    void Upgradex1Item();
    void ShowPopupReset();
    void ResetItem();
    void IsEquip();
    void CheckClose();
    // Shows and plays one of the two effects (upgrade or reset).
    static void PlayEffect(rs::GameObject* effect);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    void SetOneLevelMode();
    void SetMaxMode();
    void ShowPriceLabels() const;
    void FillHeader(const Shown& shown, const std::string& frame, const std::string& resourceIcon);
    void FillButtons(const Shown& shown);
    void FillAbilities(const Shown& shown);
    void FillPrices(const Shown& shown);
    void FillResetConfirmation(const Shown& shown, const std::string& frame);
};
