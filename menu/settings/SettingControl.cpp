/*
 * Runs the settings panel: language, volume, vibration, player name, avatar and the player info
 * popup. Start finds the views, applies the stored values and binds the buttons; from then on
 * clicks drive the handlers, while Update watches for the end of a name edit. Changes to the
 * profile load it afresh, alter one field and save it whole, whereas the volume goes straight to
 * the SaveStore. Language rows and avatars are made here from prefabs and call back with their own
 * index.
 */
#include "menu/settings/SettingControl.h"

#include <array>
#include <functional>
#include <utility>

#include "core/services/GetItemValue.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "menu/chapters/StartMenu.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/DeviceInfo.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Shown.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

RS_REGISTER_COMPONENT(SettingControl);

namespace {

// The size is written out: an entry added without raising it does not compile, and a size too
// large leaves empty pairs at the end, which an empty code would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kLanguageNames = {{
    {"en", "English"},
    {"vi", "Vietnamese"},
    {"id", "Indonesian"},
    {"th", "Thai"},
    {"ko", "Korean"},
    {"bn", "Bengali"},
    {"pl", "Polish"},
    {"zh", "Chinese"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"tr", "Turkish"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"fr", "French (France)"},
    {"de", "German"},
    {"fi", "Finnish"},
    {"ar", "Arabic"},
    {"pt", "Portuguese"},
    {"nl", "Dutch"},
    {"no", "Norwegian"},
    {"hi", "Hindi"},
    {"ja", "Japanese"},
    {"zh-TW", "Chinese (Traditional)"},
}};

// An empty reference is skipped, so a scene may lack some of the buttons bound below.
void Bind(const rs::Ref<rs::Button>& button, rs::Component* owner, std::function<void()> action) {
    if (button) {
        button->onClick.Add(owner, std::move(action));
    }
}

void RemoveChildren(rs::Transform* holder) {
    if (holder == nullptr) {
        return;
    }
    // Walks a copy, because detaching a child changes the list of children that the loop would
    // otherwise be reading.
    for (rs::Transform* child : std::vector<rs::Transform*>(holder->children())) {
        // Detached at once, so rows made in the same frame are the only children.
        child->SetParent(nullptr);
        rs::Destroy(child->gameObject());
    }
}

}  // namespace

void SettingControl::Start() {
    FindTopBarViews();
    FindMenuButton();
    ShowVersion();
    // Needed before BuildLanguageList, which makes one row for each name in this list.
    ListLangueName = rs::Localization::Languages();
    ShowAvatar(MyUserData::LoadUserData().PlayerAvataID);
    ShowCurrentLanguage();
    ApplyVolume();
    FirstLanguageChoice();
    // The first start's choice may have changed the language shown a moment ago.
    ShowCurrentLanguage();
    // Comes after FirstLanguageChoice, so the row marked as current is the language finally
    // chosen.
    BuildLanguageList();
    ShowVibration(MyUserData::LoadUserData().IsVibrate);
    if (NameField) {
        NameField->characterLimit = kNameLimit;
        NameField->SetText(MyUserData::LoadUserData().PlayerName);
    }
    // FindMenuButton must have run by now, since it may be what supplied SettingBtn. Start is the
    // one caller, so each handler is added once.
    BindButtons();
    RegisterBackKey();
}

void SettingControl::OnDestroy() {
    rs::EventSystem& events = rs::EventSystem::Current();
    events.RemovePanel(*this);
    // The language popup was registered with its RectTransform as owner, so it has to be removed
    // by that same key.
    if (popupLangSelect) {
        if (const auto* rect = popupLangSelect->GetComponent<rs::RectTransform>()) {
            events.RemovePanel(*rect);
        }
    }
}

void SettingControl::Update() {
    CheckKeyboard();
}

// Fills in only the references that are still empty; views already assigned are kept. Without a
// top bar they stay empty, and the code that uses them checks for that.
void SettingControl::FindTopBarViews() {
    const MenuInfoManager* topBar = MenuInfoManager::_instance.get();
    if (topBar == nullptr) {
        return;
    }
    if (!NavTxtName) {
        NavTxtName = topBar->UserName;
    }
    if (!NavAvata) {
        if (const rs::Transform* avatar = topBar->transform()->Find("Player/Avatar")) {
            NavAvata = avatar->gameObject()->GetComponent<rs::UiImage>();
        }
    }
}

// A button that is already assigned wins; otherwise it is looked up under the home menu by the
// path kMenuButton.
void SettingControl::FindMenuButton() {
    if (SettingBtn) {
        return;
    }
    if (const StartMenu* home = rs::FindObjectOfType<StartMenu>()) {
        if (const rs::Transform* button = home->transform()->Find(kMenuButton)) {
            SettingBtn = button->gameObject()->GetComponent<rs::Button>();
        }
    }
}

void SettingControl::ShowVersion() {
    if (VerTxt) {
        VerTxt->text = "Ver." + rs::Application::version();
    }
}

void SettingControl::ShowCurrentLanguage() {
    if (CurentLangTxt) {
        CurentLangTxt->text = rs::Localization::CurrentLanguage();
    }
}

void SettingControl::ApplyVolume() {
    rs::SaveStore& store = rs::SaveStore::Default();
    if (store.HasKey(KeySave::KeyVolume)) {
        currentVolume = store.GetFloat(KeySave::KeyVolume, kDefaultVolume);
    } else {
        // Stores the default on the first run, so later starts find the key and take the branch
        // above.
        store.SetFloat(KeySave::KeyVolume, kDefaultVolume);
        currentVolume = kDefaultVolume;
    }
    rs::SoundPlayer::Get().SetGlobalVolume(currentVolume);
    if (_SliderAudio) {
        // The slider gets its value before the handler is added, so this first setting does not
        // pass through OnVolumeChanged and get saved again.
        _SliderAudio->SetValue(currentVolume, false);
        _SliderAudio->onValueChanged.Add(this, &SettingControl::OnVolumeChanged);
    }
}

// Each movement of the slider is heard and stored at once; there is no separate confirming step.
void SettingControl::OnVolumeChanged(float volume) {
    rs::SoundPlayer::Get().SetGlobalVolume(volume);
    rs::SaveStore::Default().SetFloat(KeySave::KeyVolume, volume);
}

void SettingControl::FirstLanguageChoice() {
    rs::SaveStore& store = rs::SaveStore::Default();
    // The key's presence marks the choice as made, whatever its value. It is written before a
    // language is picked, so both paths below count as the first start.
    if (store.HasKey(KeySave::FirstLangSelect)) {
        return;
    }
    store.SetBool(KeySave::FirstLangSelect, true);
    if (rs::Application::isEditor()) {
        // In the editor the language is a fixed one and does not depend on the machine's culture.
        rs::Localization::SetLanguage(kEditorLanguage);
        return;
    }
    // The desktop is the device: its user-interface culture picks the language by code.
    const std::string culture = rs::DeviceInfo::UICulture();
    rs::DevLog().info("settings: first start, the machine's culture is {}", culture);
    rs::Localization::SetLanguageByCode(culture);
}

void SettingControl::BuildLanguageList() {
    // The old rows go first, and the list of references with them, so a rebuild neither doubles
    // the rows nor keeps references to destroyed ones.
    RemoveChildren(LangPos ? LangPos->transform() : nullptr);
    ListLangItem.clear();
    if (!LangItemPrefab || !LangPos) {
        return;
    }
    const std::string& current = rs::Localization::CurrentLanguage();
    for (size_t i = 0; i < ListLangueName.size(); ++i) {
        rs::GameObject* object = rs::Instantiate(LangItemPrefab.get(), LangPos->transform());
        object->SetActive(true);
        LangItem* row = object->GetComponent<LangItem>();
        if (row == nullptr) {
            continue;
        }
        row->parent = this;
        // The position in ListLangueName; the row hands it back to LangItemClick when it is
        // pressed.
        row->LangID = static_cast<int>(i);
        row->LangName = ListLangueName[i];
        if (row->LangTxt) {
            row->LangTxt->text = ListLangueName[i];
        }
        rs::SetShown(row->activeObject, ListLangueName[i] == current);
        ListLangItem.emplace_back(row);
    }
}

// The two looks are opposites: true shows the on button and its text and hides the off pair, false
// does the reverse.
void SettingControl::ShowVibration(bool on) {
    rs::SetShown(BtnSwitchOn, on);
    rs::SetShown(TxtOn, on);
    rs::SetShown(BtnSwitchOff, !on);
    rs::SetShown(TxtOff, !on);
}

void SettingControl::BindButtons() {
    Bind(SettingBtn, this, [this] { OpenSetting(); });
    Bind(CloseBtn, this, [this] { SettingClose(); });
    Bind(SelectLangBtn, this, [this] { SelectLangFc(); });
    Bind(ChangeLanguageBtn, this, [this] { rs::SetShown(popupLangSelect, true); });
    Bind(ChangeNameButton, this, [this] { ChangeNameBtn(); });
    Bind(AvatarBtn, this, [this] { ChangeAvataBtn(); });
    Bind(AvataCloseBtn, this, [this] { rs::SetShown(PopupListAvata, false); });
    Bind(InfoBtn, this, [this] { ShowPopupUserInfo(); });
    Bind(CommunityBtn, this, [this] { GoCommunity(); });
    for (const rs::Ref<rs::Button>& soon : SoonButtons) {
        Bind(soon, this, [this] { ShowMessageSoon(); });
    }
    // The on look is pressed to switch vibration off, the off look to switch it on.
    if (BtnSwitchOn) {
        // The look is a plain object, so its button is fetched here; Bind ignores a look that has
        // none.
        Bind(BtnSwitchOn->GetComponent<rs::Button>(), this, [this] { SwitchRung(false); });
    }
    if (BtnSwitchOff) {
        Bind(BtnSwitchOff->GetComponent<rs::Button>(), this, [this] { SwitchRung(true); });
    }
}

void SettingControl::RegisterBackKey() {
    rs::EventSystem& events = rs::EventSystem::Current();
    if (SettingObjectPanel) {
        // Both panels send the back key to SettingClose, which decides at closing time which of
        // the two to hide. The second one needs an owner of its own, because this component
        // already stands for the main panel.
        events.AddPanel(*this, *SettingObjectPanel, [this] { SettingClose(); });
    }
    if (popupLangSelect) {
        if (auto* rect = popupLangSelect->GetComponent<rs::RectTransform>()) {
            events.AddPanel(*rect, *popupLangSelect, [this] { SettingClose(); });
        }
    }
}

void SettingControl::OpenSetting() {
    rs::SetShown(SettingObjectPanel, true);
}

void SettingControl::LangItemClick(int LangID, const std::string& LangName) {
    // All marks are cleared first by walking the children, so the mark set below is the only one
    // left.
    if (LangPos) {
        for (rs::Transform* child : LangPos->transform()->children()) {
            if (const LangItem* row = child->gameObject()->GetComponent<LangItem>()) {
                rs::SetShown(row->activeObject, false);
            }
        }
    }
    rs::Localization::SetLanguage(LangName);
    // The index is checked from both sides before use: with 23 rows, 0 to 22 are accepted, while
    // -1 and 23 mark nothing. The language itself has already been set by name.
    if (LangID >= 0 && static_cast<size_t>(LangID) < ListLangItem.size() && ListLangItem[LangID]) {
        rs::SetShown(ListLangItem[LangID]->activeObject, true);
    }
    ShowCurrentLanguage();
}

// Only hides the list; the language was already applied when its row was pressed.
void SettingControl::SelectLangFc() {
    rs::SetShown(popupLangSelect, false);
}

// IsRung is the state wanted, not a request to flip the current one, so calling it twice with the
// same value changes nothing more.
void SettingControl::SwitchRung(bool IsRung) {
    ShowVibration(IsRung);
    UserData profile = MyUserData::LoadUserData();
    profile.IsVibrate = IsRung;
    MyUserData::SaveUsetData(profile);
}

void SettingControl::ShowMessageSoon() {
    if (TogleMessageControl* toast = TogleMessageControl::_instance.get()) {
        toast->ShowTogleMessage(rs::Localization::Get("Txt_MesSoon"));
    }
}

int SettingControl::GetExperienceThreshold(int level) {
    return MenuInfoManager::GetExperienceThreshold(level);
}

void SettingControl::caculatorLevelByExp() {
    // Runs before the popup is looked at, so level-ups are paid even when there is no popup to
    // show them.
    const MenuInfoManager::AccountLevel reached = MenuInfoManager::PayLevelUps();
    ::PlayerInfoPopup* popup = PlayerInfoPopup.get();
    if (popup == nullptr) {
        return;
    }
    if (popup->ExpProgress) {
        // The casts keep the fraction: 30 points into a level with a threshold of 120 fill the bar
        // to 0.25.
        popup->ExpProgress->fillAmount =
            static_cast<float>(reached.intoLevel) / static_cast<float>(GetExperienceThreshold(reached.level));
    }
    if (popup->LvTxt) {
        popup->LvTxt->text = "Lv: " + std::to_string(reached.level);
    }
}

void SettingControl::ShowPopupUserInfo() {
    ::PlayerInfoPopup* popup = PlayerInfoPopup.get();
    if (popup == nullptr) {
        return;
    }
    // Activating the popup runs its OnEnable, which registers it for the back key; the labels are
    // filled right after, in the same call.
    popup->gameObject()->SetActive(true);
    const UserData profile = MyUserData::LoadUserData();
    ShowAvatar(profile.PlayerAvataID);
    if (popup->PlayerTxtName) {
        popup->PlayerTxtName->text = profile.PlayerName;
    }
    caculatorLevelByExp();
    if (popup->LeftInfo) {
        popup->LeftInfo->text = ::PlayerInfoPopup::LeftInfoText(profile);
    }
    if (popup->RightInfo) {
        // Worked out on each showing, so the figures are not left over from an earlier one.
        const TankPower tank = CurrentTotals();
        popup->RightInfo->text = ::PlayerInfoPopup::RightInfoText(tank.power, tank.damage, tank.hitPoints);
    }
}

SettingControl::TankPower SettingControl::CurrentTotals() {
    if (TankTotals* totals = TankTotals::_instance.get()) {
        totals->InitDamageInfo();
        return {totals->GetTotalpow(), totals->GetTotalDamage(), totals->GetTotalHP()};
    }
    // No equipment tab in the scene: the same totals from the stored list, weighed as the tab does.
    const MyGameData* data = MyGameData::Load();
    // Without game data the totals are default ones, and the power below is still derived from
    // them.
    const TankTotals::Totals totals =
        data ? TankTotals::Compute(GetItemValue::LoadListItemString(), *data, TankTotals::QueenRewardHeld())
             : TankTotals::Totals{};
    // The power is not part of Totals; it is computed from the damage and the hit points.
    return {TankTotals::Power(totals.damage, totals.hitPoints), totals.damage, totals.hitPoints};
}

// Sets the picture in the top bar and in the info popup, skipping whichever is absent. With five
// pictures, id 4 shows the last, while 5 and -1 fall back to index 0. The stored id is not changed
// by the fallback.
void SettingControl::ShowAvatar(int id) {
    if (ListAvataSprite.empty()) {
        return;
    }
    // An id outside the pictures (a profile from a larger set) shows the first one.
    const size_t index =
        id >= 0 && static_cast<size_t>(id) < ListAvataSprite.size() ? static_cast<size_t>(id) : 0;
    if (NavAvata) {
        NavAvata->SetSprite(ListAvataSprite[index]);
    }
    if (PlayerInfoPopup && PlayerInfoPopup->AvataFrame) {
        PlayerInfoPopup->AvataFrame->SetSprite(ListAvataSprite[index]);
    }
}

void SettingControl::ChangeAvataBtn() {
    rs::SetShown(PopupListAvata, true);
    // The avatars are rebuilt on each opening, so the mark is taken from the profile as it is
    // saved now.
    RemoveChildren(AvataListWarp ? AvataListWarp->transform() : nullptr);
    if (!PrefabItemAvata || !AvataListWarp) {
        return;
    }
    const int chosen = MyUserData::LoadUserData().PlayerAvataID;
    for (size_t i = 0; i < ListAvataSprite.size(); ++i) {
        rs::GameObject* object = rs::Instantiate(PrefabItemAvata.get(), AvataListWarp->transform());
        object->SetActive(true);
        AvataItem* avatar = object->GetComponent<AvataItem>();
        if (avatar == nullptr) {
            continue;
        }
        avatar->parrent = this;
        // The picture's index serves as the avatar's id, and it is this number that is stored as
        // PlayerAvataID. Reordering ListAvataSprite would therefore change the picture of existing
        // profiles.
        avatar->idAvata = static_cast<int>(i);
        if (avatar->ThumpAvata) {
            avatar->ThumpAvata->SetSprite(ListAvataSprite[i]);
        }
        rs::SetShown(avatar->activeBtn, static_cast<int>(i) == chosen);
    }
}

void SettingControl::SelectAvata(int AvaID) {
    if (AvataListWarp) {
        for (rs::Transform* child : AvataListWarp->transform()->children()) {
            if (const AvataItem* avatar = child->gameObject()->GetComponent<AvataItem>()) {
                // Each avatar is compared with the chosen id, so one pass both sets the new mark
                // and clears the old one.
                rs::SetShown(avatar->activeBtn, avatar->idAvata == AvaID);
            }
        }
    }
    UserData profile = MyUserData::LoadUserData();
    profile.PlayerAvataID = AvaID;
    ShowAvatar(AvaID);
    MyUserData::SaveUsetData(profile);
}

// Only starts the edit: the field is emptied and focused, and keyboard remembers it as an edit in
// progress. The result is picked up by CheckKeyboard, and nothing is saved before then.
void SettingControl::ChangeNameBtn() {
    rs::InputField* field = NameField.get();
    if (field == nullptr) {
        return;
    }
    field->characterLimit = kNameLimit;
    field->SetText("");
    field->ActivateInputField();
    keyboard = field;
}

// Takes the text only from an edit that ended with Done; after another ending inputText keeps its
// earlier value.
void SettingControl::OnKeyboardDone(const rs::InputField& field) {
    if (field.endReason() == rs::InputField::EndReason::Done) {
        inputText = field.text();
    }
}

// Called on every frame, and returns at once while no edit is in progress or the field still has
// the focus.
void SettingControl::CheckKeyboard() {
    rs::InputField* field = keyboard.get();
    if (field == nullptr || field->isFocused()) {
        return;
    }
    // Cleared before the result is handled, so one edit is dealt with once and not again on each
    // following frame.
    keyboard = nullptr;
    if (field->endReason() != rs::InputField::EndReason::Done) {
        // Given up or left: the field shows the name the player still has.
        field->SetText(MyUserData::LoadUserData().PlayerName);
        return;
    }
    OnKeyboardDone(*field);
    ShowName(inputText);
    UserData profile = MyUserData::LoadUserData();
    profile.PlayerName = inputText;
    // Saved before the top bar is refreshed, so the new name is already in the profile when that
    // happens.
    MyUserData::SaveUsetData(profile);
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
        topBar->CharacterInfoInit();
    }
}

// Changes the labels only; storing the name is left to the caller.
void SettingControl::ShowName(const std::string& name) {
    if (PlayerInfoPopup && PlayerInfoPopup->PlayerTxtName) {
        PlayerInfoPopup->PlayerTxtName->text = name;
    }
    if (NavTxtName) {
        NavTxtName->text = name;
    }
}

void SettingControl::GoCommunity() {
    if (CommunityAddress.empty()) {
        rs::DevLog().warn("settings: no community address is configured");
        return;
    }
    rs::Application::OpenURL(CommunityAddress);
}

// Returns at once; the panel is hidden by the routine, kCloseSeconds later.
void SettingControl::SettingClose() {
    StartRoutine(CloseAfterDelay());
}

rs::Routine SettingControl::CloseAfterDelay() {
    co_await rs::WaitForSeconds{kCloseSeconds};
    // Tested after the wait, and one close hides one layer: with the language list open over the
    // settings, the first close hides the list and a second one the settings panel.
    if (popupLangSelect && popupLangSelect->activeSelf()) {
        popupLangSelect->SetActive(false);
    } else {
        rs::SetShown(SettingObjectPanel, false);
    }
}

// The code must match an entry exactly: "fr" gives "French (France)", but "fr-FR" is not in the
// table and gives "English".
std::string SettingControl::ConvertLanguageCodeToName(std::string_view code) {
    for (const auto& [known, name] : kLanguageNames) {
        if (known == code) {
            return std::string(name);
        }
    }
    return "English";
}
