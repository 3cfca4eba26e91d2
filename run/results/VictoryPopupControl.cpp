/*
 * Ends a run: shows the matching result view, records the outcome in the player's profile and pays
 * the rewards. CheckWinLose handles wins and losses, building MyListReward before the panel that
 * lists it; ListtenBtnCollect later pays from that same list. Duel and seasonal wins take their
 * own path and are credited as soon as their view opens. IsPopupShow keeps a second win or loss
 * signal out, while leaving_ lets only the first exit button act. Profile changes are made on a
 * loaded copy and count only once that copy is saved.
 */
#include "run/results/VictoryPopupControl.h"

#include <cmath>
#include <limits>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/ETaskType.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/ListDuelSelect.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/modes/SpawnOtherModeControl.h"
#include "run/request/InGameControler.h"
#include "run/request/MenuServices.h"
#include "run/request/PlayModeControl.h"
#include "run/waves/SpawnControler.h"

RS_REGISTER_COMPONENT(VictoryPopupControl);

namespace {

// Bounds for the random draws. The upper ones are excluded, so a resource row holds 3 to 6 of a
// kind numbered 0 to 5, and a duel gives a score of 15 to 24.
constexpr int kResourceKinds = 6;
constexpr int kResourceMin = 3;
constexpr int kResourceMaxExclusive = 7;
constexpr int kDuelScoreMin = 15;
constexpr int kDuelScoreMaxExclusive = 25;
constexpr int kDuelExpMin = 150;
constexpr int kDuelExpMaxExclusive = 200;

// The run request's answer where there is one; the menu's selected chapter otherwise.
int RequestedLevel() {
    return PlayModeControl::Current().level;
}

MyPlayMode RequestedMode() {
    return PlayModeControl::Current().mode;
}

void SetPauseReady(bool ready) {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = ready;
    }
}

// Takes null so that callers can pass an optional object without testing it first.
void Show(rs::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void VictoryPopupControl::Start() {
    if (HomeChallengeBtn) {
        HomeChallengeBtn->onClick.Add(this, &VictoryPopupControl::GoHomeChallengeBtn);
    }
    // Entries of the list may be empty and are skipped. The Collect buttons are not bound here.
    for (const rs::Ref<rs::Button>& home : HomeButtons) {
        if (home) {
            home->onClick.Add(this, &VictoryPopupControl::GoHomeBtn);
        }
    }
}

void VictoryPopupControl::OnEnable() {
    // OnDisable must remove exactly these three, or a disabled popup would still be called when a
    // run ends.
    MyEventManager::EvtWinLose.Add(this, &VictoryPopupControl::CheckWinLose);
    MyEventManager::EvtWinDuel.Add(this, &VictoryPopupControl::ShowWinDuel);
    MyEventManager::EvtWinNoel.Add(this, &VictoryPopupControl::ShowWinNoel);
}

void VictoryPopupControl::OnDisable() {
    MyEventManager::EvtWinLose.Remove(this, &VictoryPopupControl::CheckWinLose);
    MyEventManager::EvtWinDuel.Remove(this, &VictoryPopupControl::ShowWinDuel);
    MyEventManager::EvtWinNoel.Remove(this, &VictoryPopupControl::ShowWinNoel);
}

std::vector<RewardItem::Reward> VictoryPopupControl::BuildRewards(bool won, bool campaign, int chapterIndex,
                                                                  int currentWave) {
    std::vector<RewardItem::Reward> rewards;
    // A win pays the same rows in every mode; campaign and currentWave matter only for a loss.
    if (won) {
        rewards.push_back({RewardItem::kCoins, kWinCoins, 0});
        rewards.push_back({RewardItem::kExperience, kWinExp, 0});
        // A second coin row beside the fixed 5100. For chapterIndex 2 it holds 2050 + 500 * 2 =
        // 3050.
        rewards.push_back({RewardItem::kCoins, kChapterCoins + kChapterCoinsStep * chapterIndex, 0});
        // The two rows are drawn independently, so both can be of the same kind.
        for (int row = 0; row < 2; ++row) {
            const int kind = rs::Random::Range(0, kResourceKinds);
            const int amount = rs::Random::Range(kResourceMin, kResourceMaxExclusive);
            rewards.push_back({RewardItem::kResource, amount, kind});
        }
        return rewards;
    }
    // Outside the campaign the wave is ignored. In the campaign the limit itself still counts as
    // early: a loss at wave 5 pays 500 coins, one at wave 6 pays 1500.
    if (!campaign) {
        rewards.push_back({RewardItem::kCoins, kOtherModeCoins, 0});
        rewards.push_back({RewardItem::kExperience, kOtherModeExp, 0});
    } else if (currentWave > kLateLossAfterWave) {
        rewards.push_back({RewardItem::kCoins, kLateLossCoins, 0});
        rewards.push_back({RewardItem::kExperience, kLateLossExp, 0});
    } else {
        rewards.push_back({RewardItem::kCoins, kEarlyLossCoins, 0});
        rewards.push_back({RewardItem::kExperience, kEarlyLossExp, 0});
    }
    return rewards;
}

void VictoryPopupControl::CheckWinLose(bool won) {
    // A repeated signal must not add rows, count the result again or add the tallies twice.
    if (IsPopupShow) {
        return;
    }
    SetPauseReady(false);
    const SpawnControler* director = SpawnControler::_instance.get();
    // ChapterNum counts from zero while the requested level counts from one here. A request for
    // level 3 gives 2, and ShowPanel adds the one back to show "Chapter 3".
    ChapterNum = director != nullptr ? director->CurrentLevel : RequestedLevel() - 1;
    const InGameControler* run = InGameControler::Instance.get();
    TotalKill = run != nullptr ? run->TotalKillNum : 0;
    MyIsWin = won;
    const bool campaign = RequestedMode() == MyPlayMode::NomalMode;
    // Built before any panel opens, because ShowRewardRows reads the list. Without a director the
    // wave is 0, so a campaign loss pays the early amounts.
    MyListReward = BuildRewards(won, campaign, ChapterNum, director != nullptr ? director->CurrentWave : 0);
    // A loss uses the same panel in every mode; only a win is split between campaign and
    // challenge.
    if (!won) {
        ShowLosePanel();
    } else if (!campaign) {
        ShowChallengeWin();
    } else {
        ShowWinPanel();
    }
    IsPopupShow = true;
    // The panel methods above have saved their own profile changes by now, so the profile loaded
    // in this call already contains them. Holding one copy across both would let the later save
    // overwrite the earlier.
    AddRunTallies();
}

void VictoryPopupControl::AddRunTallies() const {
    const InGameControler* run = InGameControler::Instance.get();
    if (run == nullptr) {
        return;
    }
    // One save for all the tallies: the results frame would otherwise read and write the profile five times.
    UserData profile = MyUserData::LoadUserData();
    MyUserData::AddTaskExp(profile, ETaskType::KillEnemy, TotalKill);
    MyUserData::AddTaskExp(profile, ETaskType::CritTime, run->CritTime);
    MyUserData::AddTaskExp(profile, ETaskType::BossKill, run->BossKillTime);
    MyUserData::AddTaskExp(profile, ETaskType::CombineSkill, run->CombineSkillTime);
    // The fraction is dropped, not rounded: 149.9 coins count as 149.
    const float coins = std::trunc(run->TotalCoin);
    const bool fits = std::isfinite(coins) && coins <= static_cast<float>(std::numeric_limits<int>::max()) &&
                      coins >= static_cast<float>(std::numeric_limits<int>::min());
    MyUserData::AddTaskExp(profile, ETaskType::CollectCoin, fits ? static_cast<int>(coins) : 0);
    MyUserData::SaveUsetData(profile);
}

void VictoryPopupControl::ShowChallengeWin() {
    UserData profile = MyUserData::LoadUserData();
    Show(WinChallengePanel.get(), true);
    const int level = RequestedLevel();
    // The sign is tested before the cast, since a negative level would turn into a huge unsigned
    // index.
    if (level >= 0 && static_cast<size_t>(level) < profile.ListChallengeInfo.size()) {
        MyChallengeInfo& record = profile.ListChallengeInfo[static_cast<size_t>(level)];
        // Each of the two challenge modes sets its own flag and leaves the other as it was; any
        // other mode sets neither.
        if (RequestedMode() == MyPlayMode::Challenge2Mode) {
            record.SeconeComplete = true;
        } else if (RequestedMode() == MyPlayMode::Challenge1Mode) {
            record.FirstComplete = true;
        }
    } else {
        rs::DevLog().warn("challenge {} has no record; no challenge flag is set", level);
    }
    MyUserData::SaveUsetData(profile);
}

void VictoryPopupControl::ShowWinPanel() {
    UserData profile = MyUserData::LoadUserData();
    // The task counter and the running total go into the same save, made before the panel is
    // touched, so the win counts even without a panel.
    MyUserData::AddTaskExp(profile, ETaskType::Win, 1);
    ++profile.TotalWinTime;
    MyUserData::SaveUsetData(profile);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Win_simple);
    if (VictoryPanel) {
        ShowPanel(*VictoryPanel, true);
    }
}

void VictoryPopupControl::ShowLosePanel() {
    UserData profile = MyUserData::LoadUserData();
    MyUserData::AddTaskExp(profile, ETaskType::Lose, 1);
    ++profile.TotalLoseTime;
    MyUserData::SaveUsetData(profile);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_fail);
    // The loss is already saved and its sound started, so a missing panel costs only the display.
    if (!LosePanel) {
        return;
    }
    if (LosePanel->CurrentStage) {
        const SpawnControler* director = SpawnControler::_instance.get();
        // The survival time is copied as text from the director's timer label, so it reads just as
        // it did during the run; "00:00" stands in when there is no label.
        const std::string clock =
            director != nullptr && director->TextTimer ? director->TextTimer->text : std::string("00:00");
        LosePanel->CurrentStage->text = rs::Localization::Get("Txt_SurviveTime", {{"TimeNum", clock}});
    }
    ShowPanel(*LosePanel, false);
    // A duel has no chapter or kill count to show. The labels are hidden after ShowPanel has
    // filled them, and the reward rows stay.
    if (RequestedMode() == MyPlayMode::DuelMode) {
        rs::Analytics::LogEvent("LoseDuel", "LoseDuel", "LoseDuel");
        Show(LosePanel->ChapterName ? LosePanel->ChapterName->gameObject() : nullptr, false);
        Show(LosePanel->TotalKill ? LosePanel->TotalKill->gameObject() : nullptr, false);
    }
}

// Shared by the win and lose panels. ChapterNum, TotalKill and MyListReward must already be set,
// as CheckWinLose does before it gets here.
void VictoryPopupControl::ShowPanel(PanelVicLose& panel, bool won) {
    panel.gameObject()->SetActive(true);
    panel.isWin = won;
    panel.parrent = gameObject();
    if (panel.ChapterName) {
        panel.ChapterName->text = "Chapter " + std::to_string(ChapterNum + 1);
    }
    if (panel.TotalKill) {
        panel.TotalKill->text =
            rs::Localization::Get("Txt_TotalKill", {{"TotalNum", std::to_string(TotalKill)}});
    }
    ShowRewardRows(panel);
}

// Returns null for an unknown item type, and RewardItem::Show then keeps the picture of the row
// template. A resource is looked up by its ResType, which the other kinds leave at 0.
const rs::Sprite* VictoryPopupControl::IconOf(const RewardItem::Reward& reward) const {
    switch (reward.ItemType) {
        case RewardItem::kCoins:
            return rs::SpriteAtlas::Find(CoinSprite);
        case RewardItem::kExperience:
            return rs::SpriteAtlas::Find(ExpSprite);
        case RewardItem::kResource:
            return Corvex::HookSlot<MenuServices>::Get().GetResSpriteByEnum(
                static_cast<EtagResource>(reward.ResType));
        case RewardItem::kNormalKey:
            return rs::SpriteAtlas::Find(KeyNSprite);
        default:
            return nullptr;
    }
}

// Adds one row per reward and removes none, so a second call on the same panel would double the
// list. The IsPopupShow test in CheckWinLose prevents that.
void VictoryPopupControl::ShowRewardRows(PanelVicLose& panel) const {
    if (!RewardItemPrefab) {
        rs::DevLog().error("the result popup has no reward row template; no row is shown");
        return;
    }
    // A panel without a list holder gets the rows directly under itself.
    rs::Transform* holder = panel.WarpListReward ? panel.WarpListReward.get() : panel.transform();
    for (const RewardItem::Reward& reward : MyListReward) {
        rs::GameObject* row = rs::Instantiate(RewardItemPrefab.get(), holder);
        // The copy is switched on explicitly, so the template itself may be kept inactive.
        row->SetActive(true);
        if (RewardItem* item = row->GetComponent<RewardItem>()) {
            item->Show(reward, IconOf(reward));
        }
    }
}

void VictoryPopupControl::LockButtons() {
    // The flag is what the exit handlers test; disabling the buttons only adds to it. Nothing in
    // this class clears it again, so a popup that has been left stays locked.
    leaving_ = true;
    for (PanelVicLose* panel : {VictoryPanel.get(), LosePanel.get()}) {
        if (panel != nullptr && panel->CollectBtn) {
            panel->CollectBtn->interactable = false;
        }
    }
    if (HomeChallengeBtn) {
        HomeChallengeBtn->interactable = false;
    }
    for (const rs::Ref<rs::Button>& home : HomeButtons) {
        if (home) {
            home->interactable = false;
        }
    }
}

void VictoryPopupControl::LeaveToMenu() {
    rs::SceneManager::LoadScene(kMenuScene);
    // The only place in this class that reopens CheckWinLose after a result.
    IsPopupShow = false;
}

// The first press pays and locks every way out, so a second tap before the menu loads pays nothing.
void VictoryPopupControl::ListtenBtnCollect(bool /*won*/) {
    if (leaving_) {
        return;
    }
    LockButtons();
    // Experience is gathered in this copy and stored by the one save after the loop, while
    // currencies go to the Wallet row by row.
    UserData profile = MyUserData::LoadUserData();
    // Rows of the same kind are paid separately and add up: a win with ChapterNum 2 pays 5100 and
    // then 3050 coins, 8150 in total.
    for (const RewardItem::Reward& reward : MyListReward) {
        switch (reward.ItemType) {
            case RewardItem::kCoins:
                Wallet::AddCurrency("coins", reward.ItemValue);
                break;
            case RewardItem::kExperience:
                profile.PlayerExp += reward.ItemValue;
                break;
            case RewardItem::kResource:
                // ResType holds an EtagResource number, which CurrencyId turns into the id the
                // Wallet expects.
                Wallet::AddCurrency(CurrencyId(static_cast<EtagResource>(reward.ResType)), reward.ItemValue);
                break;
            case RewardItem::kNormalKey:
                Wallet::AddCurrency("keynomal", reward.ItemValue);
                break;
            default:
                break;
        }
    }
    MyUserData::SaveUsetData(profile);
    LeaveToMenu();
}

void VictoryPopupControl::GoHomeChallengeBtn() {
    if (leaving_) {
        return;
    }
    LockButtons();
    rs::Time::SetTimeScale(1);
    // Marks the request as coming from a won challenge, which GoHomeBtn does not do. Without a
    // request the way to the menu still works.
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->_PreScrene = PreScrene::WinChallenge;
    }
    LeaveToMenu();
}

void VictoryPopupControl::GoHomeBtn() {
    if (leaving_) {
        return;
    }
    LockButtons();
    // The duel and seasonal views stop the clock, so it has to run again before the menu loads.
    rs::Time::SetTimeScale(1);
    LeaveToMenu();
}

void VictoryPopupControl::ShowWinDuel() {
    rs::Time::SetTimeScale(0);
    // The open view doubles as the paid mark: a second signal finds it active and returns before
    // anything is credited again.
    if (!_WinDuelUi || _WinDuelUi->gameObject()->activeSelf()) {
        return;
    }
    rs::Analytics::LogEvent("WinDuel", "WinDuel", "WinDuel");
    SetPauseReady(false);
    _WinDuelUi->gameObject()->SetActive(true);
    const SpawnOtherModeControl* modes = SpawnOtherModeControl::Instance.get();
    if (modes != nullptr) {
        // The view keeps its own picture when the mode has no avatar for the player.
        if (_WinDuelUi->AvataUser && modes->DuelUserAvata != nullptr) {
            _WinDuelUi->AvataUser->sprite = modes->DuelUserAvata;
        }
        if (_WinDuelUi->UserName) {
            _WinDuelUi->UserName->text = modes->DuelUserName;
        }
    }
    UserData profile = MyUserData::LoadUserData();
    const int score = rs::Random::Range(kDuelScoreMin, kDuelScoreMaxExclusive);
    // The draw gives 150 to 199, and each player level adds 30. At level 5 that makes 300 to 349.
    // The level is read before this experience is added.
    const int exp =
        rs::Random::Range(kDuelExpMin, kDuelExpMaxExclusive) + kDuelExpPerLevel * profile.PlayerLevel;
    if (_WinDuelUi->ExpNum) {
        _WinDuelUi->ExpNum->text = std::string("x").append(std::to_string(exp));
    }
    if (_WinDuelUi->ScoreNum) {
        _WinDuelUi->ScoreNum->text = std::string("x").append(std::to_string(score));
    }
    if (_WinDuelUi->GemNum) {
        _WinDuelUi->GemNum->text = std::string("x").append(std::to_string(kDuelGems));
    }
    profile.PlayerExp += exp;
    // DuelWinNum stops at 12, so a further win leaves it there, while TotalDuelWinNum below keeps
    // counting.
    profile.DuelWinNum = std::min(profile.DuelWinNum + 1, kDuelWinCap);
    profile.PlayerLeaderBoardScore += score;
    ++profile.TotalDuelWinNum;
    MyUserData::SaveUsetData(profile);
    // Paid here at once, not on a button: GoHomeBtn only leaves.
    Wallet::AddCurrency("gems", kDuelGems);
    MarkOpponentBeaten();
}

// A stored list whose flags are fewer than its opponents gets no flag past its end.
void VictoryPopupControl::MarkOpponentBeaten() const {
    rs::SaveStore& store = rs::SaveStore::Default();
    std::optional<ListDuelSelect> list = store.GetRecord<ListDuelSelect>(KeySave::DuelListUse);
    // With no stored list there is no opponent to mark, and none is created.
    if (!list) {
        return;
    }
    const PlayModeControl* request = PlayModeControl::_instance.get();
    const std::string uid = request != nullptr ? request->DuelUidSelectBattle : std::string();
    // ListWin runs parallel to ListUserSelect by index. The loop does not stop at the first match,
    // so an opponent listed twice is marked in both places.
    for (size_t i = 0; i < list->ListUserSelect.size(); ++i) {
        if (list->ListUserSelect[i].Uid != uid) {
            continue;
        }
        if (i < list->ListWin.size()) {
            list->ListWin[i] = true;
        } else {
            rs::DevLog().warn("the duel list has no won flag for opponent {}", i);
        }
    }
    // The whole record is written back, since the flags were changed only in the loaded copy.
    store.SetRecord(KeySave::DuelListUse, *list);
}

void VictoryPopupControl::ShowWinNoel() {
    // As with the duel, an open view means the trees are already credited. The test comes before
    // the clock is stopped, so a missing view leaves the game running.
    if (!_WinNoelUi || _WinNoelUi->gameObject()->activeSelf()) {
        return;
    }
    rs::Time::SetTimeScale(0);
    rs::Analytics::LogEvent("WinNoel", "WinNoel", "WinNoel");
    SetPauseReady(false);
    _WinNoelUi->gameObject()->SetActive(true);
    const SpawnOtherModeControl* modes = SpawnOtherModeControl::Instance.get();
    // Without the mode controller the view still opens, shows zero trees and adds nothing.
    const int trees = modes != nullptr ? modes->NoelTreeNum : 0;
    if (_WinNoelUi->NoelValue) {
        // Shows the sum, not its result: 4 trees read "(4x3)", and the profile below gains 12.
        _WinNoelUi->NoelValue->text = std::string("(")
                                          .append(std::to_string(trees))
                                          .append("x")
                                          .append(std::to_string(kTreePointFactor))
                                          .append(")");
    }
    UserData profile = MyUserData::LoadUserData();
    profile.NoelTreeNum += trees * kTreePointFactor;
    MyUserData::SaveUsetData(profile);
}
