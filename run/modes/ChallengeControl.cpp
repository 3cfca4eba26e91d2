/*
 * Builds the challenge list from the saved profile and acts on its buttons. Awake brings the
 * record list up to size, and each enable rebuilds the rows through BuildList and AddRow. A row's
 * click comes back to ChallengeBtnClick, which either pays a reward, saves and rebuilds, or starts
 * the run after a delay. Awake, BuildList and ChallengeBtnClick each load the profile afresh, so a
 * change reaches the next of them only once it is saved.
 */
#include "run/modes/ChallengeControl.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "run/request/MenuServices.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(ChallengeControl);

namespace {

constexpr const char* kRunScene = "Main Game";

// The chapter number itself is the index, so chapter 1 uses the second record. The pointer leads
// into the profile's own vector: it holds only while that profile lives and its list does not
// grow.
MyChallengeInfo* RecordOf(UserData& profile, int chapter) {
    if (chapter < 0 || static_cast<size_t>(chapter) >= profile.ListChallengeInfo.size()) {
        return nullptr;
    }
    return &profile.ListChallengeInfo[static_cast<size_t>(chapter)];
}

void AppendRecords(UserData& profile, int count) {
    for (int id = 0; id < count; ++id) {
        MyChallengeInfo record;
        record.challengeID = id;
        profile.ListChallengeInfo.push_back(record);
    }
}

}  // namespace

bool ChallengeControl::MigrateRecords(UserData& profile) {
    // New records go behind the old ones, which keep their index. An empty list grows to 120 and
    // one of 5 to 105, so a migrated list is past both limits and the next call returns false.
    const size_t records = profile.ListChallengeInfo.size();
    if (records < 5) {
        AppendRecords(profile, kRecordsIfFewerThan5);
        return true;
    }
    if (records < 30) {
        AppendRecords(profile, kRecordsIfFewerThan30);
        return true;
    }
    return false;
}

float ChallengeControl::HolderHeight(int lastUnlockChapter) {
    const float height = kRowHeight * static_cast<float>(lastUnlockChapter) + kListPadding;
    // Two chapters give 2360 and are raised to 2700; three give 2770 and stay as they are.
    return height < kMinHeight + 1 ? kMinHeight : height;
}

void ChallengeControl::Awake() {
    UserData profile = MyUserData::LoadUserData();
    if (MigrateRecords(profile)) {
        MyUserData::SaveUsetData(profile);
    }
}

void ChallengeControl::OnEnable() {
    BuildList();
}

void ChallengeControl::RemoveRows() {
    for (const rs::Ref<ChallengeLevel>& row : rows_) {
        if (row) {
            // Deactivating takes the old row off the screen before the new rows are made, whenever
            // the destruction itself takes effect.
            row->gameObject()->SetActive(false);
            rs::Destroy(row->gameObject());
        }
    }
    rows_.clear();
}

void ChallengeControl::BuildList() {
    RemoveRows();
    const UserData profile = MyUserData::LoadUserData();
    for (int chapter = 1; chapter <= profile.LastUnlockChapter; ++chapter) {
        AddRow(chapter, profile);
    }
    if (ChallengeContent) {
        // The height counts every unlocked chapter, including those for which AddRow shows no row.
        const float height = HolderHeight(profile.LastUnlockChapter);
        ChallengeContent->SetSize({ChallengeContent->sizeDelta.x, height});
        ChallengeContent->SetAnchoredPosition({ChallengeContent->anchoredPosition().x, height / 2});
    }
    if (_scroll) {
        _scroll->ScrollToTop();
    }
}

void ChallengeControl::AddRow(int chapter, const UserData& profile) {
    if (static_cast<size_t>(chapter) >= profile.ListChallengeInfo.size()) {
        rs::DevLog().warn("chapter {} has no challenge record; no row is shown", chapter);
        return;
    }
    const MyChallengeInfo& record = profile.ListChallengeInfo[static_cast<size_t>(chapter)];
    // A chapter with both rewards collected has nothing left to start or collect, so it gets no
    // row.
    if (record.FirstComplete && record.FirstCollected && record.SeconeComplete && record.SeconeCollected) {
        return;
    }
    if (!challengeItemPrefab) {
        rs::DevLog().error("the challenge screen has no row template");
        return;
    }
    rs::Transform* holder = ChallengeContent ? ChallengeContent->transform() : transform();
    rs::GameObject* object = rs::Instantiate(challengeItemPrefab.get(), holder);
    object->SetActive(true);
    ChallengeLevel* row = object->GetComponent<ChallengeLevel>();
    if (row == nullptr) {
        rs::Destroy(object);
        return;
    }
    // A click finds its way back to this list through Parrent and names its chapter by
    // ChallengeID, so the row needs both before its buttons can work.
    row->Parrent = gameObject();
    row->ChallengeID = chapter;
    const MenuServices& menu = Corvex::HookSlot<MenuServices>::Get();
    if (row->LevelSprite) {
        row->LevelSprite->sprite = menu.ChapterSprite(chapter);
    }
    const std::string start = rs::Localization::Get("Txt_Start");
    const std::string collect = rs::Localization::Get("Txt_Collect");
    const std::string completed = rs::Localization::Get("Txt_completed");
    if (row->FirstStartBtn) {
        row->SetButton(*row->FirstStartBtn, record.FirstComplete, record.FirstCollected, start, collect,
                       completed);
    }
    if (row->SecondStartBtn) {
        row->SetButton(*row->SecondStartBtn, record.SeconeComplete, record.SeconeCollected, start, collect,
                       completed);
    }
    if (row->LevelNameTxt) {
        row->LevelNameTxt->text = std::to_string(chapter) + "." + menu.ChapterName(chapter);
    }
    row->PickBackground();
    rows_.emplace_back(row);
}

// The row's status is ignored; the saved record decides. Button 1 is the normal challenge and
// button 2 the hard one. A won challenge whose reward is collected does nothing, and one not yet
// won falls through to the start of a run.
void ChallengeControl::ChallengeBtnClick(int buttonNumber, int challenge, int /*status*/) {
    UserData profile = MyUserData::LoadUserData();
    MyChallengeInfo* record = RecordOf(profile, challenge);
    if (record == nullptr) {
        rs::DevLog().warn("challenge {} has no record", challenge);
        return;
    }
    MenuServices& menu = Corvex::HookSlot<MenuServices>::Get();
    if (buttonNumber == 1 && record->FirstComplete) {
        if (record->FirstCollected) {
            return;
        }
        Wallet::AddCurrency("gems", kNormalGems);
        menu.ShowGemFx();
        menu.IntitInfo();
        record->FirstCollected = true;
        // The save has to come before BuildList, which loads the profile again and would otherwise
        // still show the reward as waiting.
        MyUserData::SaveUsetData(profile);
        BuildList();
        return;
    }
    if (buttonNumber == 2 && record->SeconeComplete) {
        if (record->SeconeCollected) {
            return;
        }
        Wallet::AddCurrency("keyvip", kHardKeys);
        menu.ShowKeyVipFx();
        menu.IntitInfo();
        record->SeconeCollected = true;
        MyUserData::SaveUsetData(profile);
        BuildList();
        return;
    }
    StartRoutine(StartChallenge(buttonNumber, challenge));
}

rs::Routine ChallengeControl::StartChallenge(int buttonNumber, int challenge) {
    co_await rs::WaitForSeconds(kStartDelay);
    const bool hard = buttonNumber == 2;
    rs::Analytics::LogEvent("PlayChallenge", hard ? "Challenge2Mode" : "Challenge1Mode",
                            "Lv_" + std::to_string(challenge));
    // The request is filled before the scene loads, so that mode and level are in place when the
    // run begins; without a request object the scene loads all the same.
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->_PlayMode = hard ? MyPlayMode::Challenge2Mode : MyPlayMode::Challenge1Mode;
        request->LevelSelect = challenge;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_StartGame);
    rs::SceneManager::LoadScene(kRunScene);
    rs::Time::SetTimeScale(1);
}
