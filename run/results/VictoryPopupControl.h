#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "run/results/PanelVicLose.h"
#include "run/results/RewardItem.h"
#include "run/results/WinDuelUi.h"
#include "run/results/WinNoelEvent.h"

// The one listener that ends a run: shows the win, lose or challenge-win panel once per run,
// adds the run's tallies to the task counters, builds the reward list and pays it on Collect;
// also pays the duel and seasonal results, which have their own views.
class VictoryPopupControl : public rs::Component {
    RS_COMPONENT(VictoryPopupControl, rs::Component)
public:
    static constexpr int kWinCoins = 5100;
    static constexpr int kWinExp = 1000;
    static constexpr int kChapterCoins = 2050;
    static constexpr int kChapterCoinsStep = 500;
    static constexpr int kLateLossCoins = 1500;
    static constexpr int kLateLossExp = 500;
    static constexpr int kEarlyLossCoins = 500;
    static constexpr int kEarlyLossExp = 100;
    static constexpr int kLateLossAfterWave = 5;
    static constexpr int kOtherModeCoins = 250;
    static constexpr int kOtherModeExp = 50;
    static constexpr int kDuelGems = 30;
    static constexpr int kDuelWinCap = 12;
    static constexpr int kDuelExpPerLevel = 30;
    // Every seasonal tree point is worth this many points of the event's tree score.
    static constexpr int kTreePointFactor = 3;
    static constexpr const char* kMenuScene = "_Screen/Main Menu";

    rs::Ref<PanelVicLose> VictoryPanel;
    rs::Ref<PanelVicLose> LosePanel;
    rs::Ref<WinDuelUi> _WinDuelUi;
    rs::Ref<WinNoelEvent> _WinNoelUi;
    rs::Ref<rs::GameObject> WinChallengePanel;
    rs::Ref<rs::GameObject> RewardItemPrefab;
    bool MyIsWin = false;
    std::string ExpSprite, CoinSprite, GemSprite, KeyNSprite, KeyVipSprite;  // atlas picture names
    int ChapterNum = 0;
    bool IsFirsWin = false;
    std::vector<RewardItem::Reward> MyListReward;
    int TotalKill = 0;
    bool IsPopupShow = false;
    rs::Ref<rs::Button> HomeChallengeBtn;          // bound to GoHomeChallengeBtn
    std::vector<rs::Ref<rs::Button>> HomeButtons;  // bound to GoHomeBtn (duel and seasonal views)
    RS_FIELDS(RS_F(VictoryPanel), RS_F(LosePanel), RS_F(_WinDuelUi), RS_F(_WinNoelUi),
              RS_F(WinChallengePanel), RS_F(RewardItemPrefab), RS_F(ExpSprite), RS_F(CoinSprite),
              RS_F(GemSprite), RS_F(KeyNSprite), RS_F(KeyVipSprite), RS_F(HomeChallengeBtn),
              RS_F(HomeButtons))

    void CheckWinLose(bool won);
    void ShowWinDuel();
    void ShowWinNoel();
    void ListtenBtnCollect(bool won);
    void GoHomeChallengeBtn();
    void GoHomeBtn();

    // The reward rows of a run that ended so (the resource rows draw their kind and amount).
    static std::vector<RewardItem::Reward> BuildRewards(bool won, bool campaign, int chapterIndex,
                                                        int currentWave);
    // Whether the player already chose a way back to the menu, after which no button pays or acts.
    bool Leaving() const { return leaving_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWinPanel();
    void ShowLosePanel();
    void ShowChallengeWin();
    void ShowPanel(PanelVicLose& panel, bool won);
    void ShowRewardRows(PanelVicLose& panel) const;
    const rs::Sprite* IconOf(const RewardItem::Reward& reward) const;
    void AddRunTallies() const;
    void LockButtons();
    void LeaveToMenu();
    void MarkOpponentBeaten() const;

    bool leaving_ = false;
};
