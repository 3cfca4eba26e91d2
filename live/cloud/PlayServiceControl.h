#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/MyUserData.h"
#include "core/services/UserData.h"
#include "items/service/CloudAutoSave.h"
#include "platform/data/SavedGames.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/GameServices.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Sign-in to the device's game services when the menu comes up, and the one cloud copy of the
// profile ("my_save_file"): saved, loaded and deleted from the settings panel's buttons, and saved
// silently at moments of value. A cloud profile started before the local one is not overwritten
// without asking.
class PlayServiceControl : public rs::Component, public CloudAutoSave {
    RS_COMPONENT(PlayServiceControl, rs::Component)
public:
    static constexpr const char* kSaveName = "my_save_file";
    static constexpr const char* kDescriptionPrefix = "Saved game at ";
    static constexpr const char* kUserLabel = "Player: ";
    static constexpr const char* kDeletedText = "Đã Xóa dữ liệu";
    static constexpr const char* kDeleteOpenFailedText = "lỗi khi mở Xóa dữ liệu";
    static constexpr int kSaveChapter = 4;
    static constexpr float kClickGuardSeconds = 2;

    static inline rs::Ref<PlayServiceControl> _instance;

    rs::Ref<rs::Text> StatusTxt;
    rs::Ref<rs::Text> GGUserID;
    rs::Ref<rs::Button> LoadBtn;
    rs::Ref<rs::Button> SaveBtn;
    rs::Ref<rs::Button> DeleteBtn;
    rs::Ref<rs::GameObject> PopupAskLoad;
    rs::Ref<rs::GameObject> PopupAskSave;
    rs::Ref<rs::Button> PopupLoadBtn;
    rs::Ref<rs::Button> PopupSaveBtn;
    // Dismiss the confirmations without acting.
    std::vector<rs::Ref<rs::Button>> PopupCloseBtns;
    RS_FIELDS(RS_F(StatusTxt), RS_F(GGUserID), RS_F(LoadBtn), RS_F(SaveBtn), RS_F(DeleteBtn),
              RS_F(PopupAskLoad), RS_F(PopupAskSave), RS_F(PopupLoadBtn), RS_F(PopupSaveBtn),
              RS_F(PopupCloseBtns))

    bool LoginStatus = false;
    std::optional<UserData> OldUserData;  // the cloud copy as last read or written this visit
    bool LoadedOldSaveStatus = false;
    float TimeClick = 0;
    bool AvaliableClick = true;

    void scuccessCallBack(rs::SignInStatus status);
    void LoadCheckUserData();
    void CheckLoadBtn();
    void CheckSaveBtn();
    void SaveData();
    void HiddenSaveData();
    // The silent save other screens ask for at moments of value.
    void AutoSaveCheck() override;
    void LoadData();
    void DeleteSavedGame();
    UserData GetUserDataAddCurrency() const;
    static void LoadCurrency(const UserData& profile);
    void showqueenMeessage(const std::string& text) const;

    // Whole minutes from the profile's first play to now.
    static long long AgeMinutes(const UserData& profile);
    // The cloud copy counts as older when it was started at least a minute before the local one.
    static bool CloudIsOlder(const UserData& local, const UserData& cloud);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void ShowPopup(const rs::Ref<rs::GameObject>& popup, bool shown) const;
    // Uploads the profile with its balances; reports through toasts unless silent.
    void Upload(bool silent);
    void ApplyLoaded(const std::vector<uint8_t>& data);
    static std::optional<UserData> ParseProfile(const std::vector<uint8_t>& data);
    static void RestoreStoreEntries(const UserData& profile);
    static std::string Term(const char* term);
    static std::string Description();
};
