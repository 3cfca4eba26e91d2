#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/totals/TankTotals.h"
#include "menu/settings/AvataItem.h"
#include "menu/settings/LangItem.h"
#include "menu/settings/PlayerInfoPopup.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The menu's settings panel: sound volume, vibration, avatar and name, the language list with the
// first start's choice from the machine's culture, the version, the community page and the player
// info popup. The name field stands in for an on-screen keyboard: only an edit ended with Return
// renames the player.
class SettingControl : public rs::Component {
    RS_COMPONENT(SettingControl, rs::Component)
public:
    static constexpr int kNameLimit = 16;
    static constexpr float kCloseSeconds = 0.1f;
    static constexpr float kDefaultVolume = 1;
    static constexpr const char* kEditorLanguage = "English";
    // The opening button lies on the home screen, under its popups, not on the panel's canvas.
    static constexpr const char* kMenuButton = "SettingBtn";

    rs::Ref<rs::GameObject> SettingObjectPanel;
    rs::Ref<rs::Button> SettingBtn;  // the home screen's button that opens the panel
    rs::Ref<rs::Button> CloseBtn;
    rs::Ref<rs::GameObject> popupLangSelect;
    rs::Ref<rs::Button> ChangeLanguageBtn;
    rs::Ref<rs::Button> SelectLangBtn;
    rs::Ref<rs::Text> CurentLangTxt;
    rs::Ref<rs::GameObject> LangItemPrefab;
    rs::Ref<rs::RectTransform> LangPos;
    rs::Ref<rs::Slider> _SliderAudio;
    rs::Ref<rs::Text> VerTxt;
    rs::Ref<rs::InputField> NameField;  // the stand-in for the on-screen keyboard
    rs::Ref<rs::Button> ChangeNameButton;
    std::vector<std::string> ListAvataSprite;  // atlas names; an avatar id indexes it
    rs::Ref<rs::Button> AvatarBtn;
    rs::Ref<rs::GameObject> PopupListAvata;
    rs::Ref<rs::Button> AvataCloseBtn;
    rs::Ref<rs::RectTransform> AvataListWarp;
    rs::Ref<rs::GameObject> PrefabItemAvata;
    rs::Ref<::PlayerInfoPopup> PlayerInfoPopup;
    rs::Ref<rs::Button> InfoBtn;
    rs::Ref<rs::GameObject> BtnSwitchOn;
    rs::Ref<rs::GameObject> BtnSwitchOff;
    rs::Ref<rs::GameObject> TxtOn;
    rs::Ref<rs::GameObject> TxtOff;
    rs::Ref<rs::Button> CommunityBtn;
    std::string CommunityAddress;                  // the page the community button opens
    std::vector<rs::Ref<rs::Button>> SoonButtons;  // features not yet available
    // The avatar picture and name shown outside the panel; the top bar's when left empty.
    rs::Ref<rs::UiImage> NavAvata;
    rs::Ref<rs::Text> NavTxtName;
    RS_FIELDS(RS_F(SettingObjectPanel), RS_F(SettingBtn), RS_F(CloseBtn), RS_F(popupLangSelect),
              RS_F(ChangeLanguageBtn), RS_F(SelectLangBtn), RS_F(CurentLangTxt), RS_F(LangItemPrefab),
              RS_F(LangPos), RS_F(_SliderAudio), RS_F(VerTxt), RS_F(NameField), RS_F(ChangeNameButton),
              RS_F(ListAvataSprite), RS_F(AvatarBtn), RS_F(PopupListAvata), RS_F(AvataCloseBtn),
              RS_F(AvataListWarp), RS_F(PrefabItemAvata), RS_F(PlayerInfoPopup), RS_F(InfoBtn),
              RS_F(BtnSwitchOn), RS_F(BtnSwitchOff), RS_F(TxtOn), RS_F(TxtOff), RS_F(CommunityBtn),
              RS_F(CommunityAddress), RS_F(SoonButtons), RS_F(NavAvata), RS_F(NavTxtName))

    // Filled on the first frame.
    std::vector<rs::Ref<LangItem>> ListLangItem;
    std::vector<std::string> ListLangueName;
    float currentVolume = kDefaultVolume;
    rs::Ref<rs::InputField> keyboard;  // the field while a name is being typed
    std::string inputText;             // the last name confirmed

    void SwitchRung(bool IsRung);
    void ShowMessageSoon();
    void ShowPopupUserInfo();
    void ChangeAvataBtn();
    void SelectAvata(int AvaID);
    void ChangeNameBtn();
    void GoCommunity();
    void LangItemClick(int LangID, const std::string& LangName);
    void SelectLangFc();
    // Hides the language list when it is open, else the panel, after kCloseSeconds.
    void SettingClose();
    void OpenSetting();
    // Draws the account level into the info popup, paying level-ups as the top bar does.
    void caculatorLevelByExp();
    static int GetExperienceThreshold(int level);
    static std::string ConvertLanguageCodeToName(std::string_view code);
    void OnKeyboardDone(const rs::InputField& field);
    void LoadUserDataClick() {}

    struct TankPower {
        float power = 0;
        float damage = 0;
        float hitPoints = 0;
    };
    // The tank's totals from the equipped items, recomputed by the equipment tab where it exists.
    static TankPower CurrentTotals();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowVersion();
    void ApplyVolume();
    void OnVolumeChanged(float volume);
    void FirstLanguageChoice();
    void ShowCurrentLanguage();
    void BuildLanguageList();
    void ShowVibration(bool on);
    void BindButtons();
    void FindTopBarViews();
    void FindMenuButton();
    void RegisterBackKey();
    void ShowAvatar(int id);
    void ShowName(const std::string& name);
    void CheckKeyboard();
    rs::Routine CloseAfterDelay();
};
