/*
 * Holds what the game remembers about a player, as a plain record with no logic: the declarations
 * give a new profile its starting values, and the RS_FIELDS list at the end names the same fields
 * in the same order. The live currency balances belong to the wallet; the profile carries copies
 * that Wallet::MirrorInto fills and Wallet::RestoreFrom reads back. The owned items are also
 * stored twice, here in ListAllItem and in a separate list that ItemChanges saves together with
 * the profile. The lists start empty, so a reader must check the size before indexing.
 */
#pragma once

#include <string>
#include <vector>

#include "core/services/ChapterInfo.h"
#include "core/services/MyChallengeInfo.h"
#include "core/services/ProboostItem.h"
#include "core/services/TaskItemData.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Fields.h"

// The player's profile: one record of public fields, kept whole as JSON text under the save entry
// "UserData". Fields are declared in the stored order; JSON members carry these names.
struct UserData {
    RS_RECORD(UserData)
    rs::DateTime TimeStamp;
    rs::DateTime SaveTime;
    rs::DateTime FirstPlayTime;
    // Starts true, as do IsFirstPlay, IsFirstDuelOpen, IsFirstNoel and IsVibrate. Resetting a
    // profile therefore means assigning a fresh UserData, not clearing its flags to false.
    bool isFirstOpenGame = true;
    std::string PlayerName = "Player";
    bool IsSetName = false;
    // The spelling is part of the stored format, here and in names such as DailyadsEnegy:
    // correcting it would change the JSON member, and values already saved would stay under the
    // old name.
    int PlayerAvataID = 0;
    // A new profile holds the word "None", not an empty string, so empty() does not tell whether
    // an id was set.
    std::string GooglePlayUserID = "None";
    int PlayerLeaderBoardScore = 100;
    int CurrentRankInLeaderboard = 1000;
    // Kept as text: as a number, "00" would lose its leading zero.
    std::string PlayerID = "00";
    int PlayerLevel = 1;
    int PlayerExp = 0;
    // The wallet's mirror does not touch PlayerCoin and PlayerGem; it fills coins and gems further
    // down.
    int PlayerCoin = 0;
    int PlayerGem = 0;
    int CurrentStoryID = 0;
    std::vector<int> ListAbilityLv;
    std::vector<int> ListPlayerRes;
    // A record's position is the orderId that ItemChanges checks against the list, so the order of
    // the records matters as much as their content.
    std::vector<std::string> ListAllItem;  // the owned items as item records
    // Empty in a new profile although CurrentSelectChapter already starts at 1, so the selected
    // chapter may have no entry yet.
    std::vector<ChapterInfo> listChapter;
    std::vector<int> ListLevelSkillTree;
    int UpgradeSkillTreeNum = 0;
    bool IsFirstPlay = true;
    std::vector<MyChallengeInfo> ListChallengeInfo;
    std::vector<ProboostItem> ListProboostItem;
    // The field has the same name as its type, so the leading :: is needed to reach the type
    // inside this struct.
    std::vector<::TaskItemData> TaskItemData;
    int PlayTime = 0;
    int TotalLoseTime = 0;
    int TotalWinTime = 0;
    int CurrentSelectChapter = 1;
    int LastUnlockChapter = 1;
    bool NewUnlockChapter = false;
    int AdsDailyNum = 2;
    int AdsvipNum = 1;
    int AdsGemNum = 2;
    int AdsCoinNum = 2;
    int FreeCoinNum = 1;
    int TotalGameAds = 5;
    int AdsShowNumber = 0;
    int DailyAdsShow = 0;
    int DailyadsGem = 0;
    int Dailyadscoin = 0;
    int DailyadsEnegy = 0;
    int EternerChestNum = 0;
    int IceChesNum = 0;
    int FreeChesNomal = 0;
    int FreeVipChess = 0;
    int ChesNomalNum = 0;
    int VipChessNum = 0;
    int BossKillTime = 0;
    int EnemyKillTime = 0;
    int DuelStartNum = 0;
    int TotalDuelWinNum = 0;
    int DuelWinNum = 0;
    int DuelResetNum = 3;
    int DuelEnergy = 12;
    rs::DateTime DuelDateReset;
    bool IsFirstDuelOpen = true;
    bool DuelRewardReady = false;
    rs::DateTime DuelCollectTime;
    int TotalNoelPlayNum = 0;
    int NoelTicket = 4;
    rs::DateTime NoelDate;
    int NoelTreeNum = 0;
    // A vector<bool> packs its elements, so a bool& cannot bind to one; read and write by index.
    // The same holds for ListDailyDay14.
    std::vector<bool> ListNoelCollect;
    bool IsFirstNoel = true;
    // Copies of the fourteen wallet balances, refreshed by the mirror.
    int coins = 0;
    // Wallet::Set and Wallet::Add do not write these copies, so one can lag until the next mirror:
    // after 30 of 100 coins are spent, it still says 100. Their type must stay int, because the
    // wallet reaches them through pointers to int members.
    int gems = 0;
    int energy = 0;
    int resgun = 0;
    int rescore = 0;
    int resgear = 0;
    int resshield = 0;
    int resenergy = 0;
    int resaccelerator = 0;
    int resrandom = 0;
    int keynomal = 0;
    int keyvip = 0;
    int queenkey = 0;
    int lockslot = 0;
    rs::DateTime DailyDateTime;
    // The daily month-card collection.
    bool SaveDateTime = false;
    rs::DateTime DailyMonthDateTime;
    bool DailyMonthCollect = false;
    std::vector<int> ListPice;
    std::vector<int> ListKeySlots;
    rs::DateTime QueenDateTime;
    bool CompleteQueen = false;
    bool QueenReward = false;
    bool TutUi = false;
    int TutItem = 0;
    bool FirstGift = false;
    int ZezaResetNum = 0;
    rs::DateTime MikostartDate;
    std::vector<bool> ListDailyDay14;
    int DailyDayCount = 0;
    rs::DateTime DailyStartDay;
    bool IsNewItemSave = false;
    bool IsNewDailyDateTime = false;
    bool IsNewListPice = false;
    bool IsNewKeySlot = false;
    bool IsNewCompleteQueen = false;
    bool IsNewQueenReward = false;
    bool IsNewQueenDateTime = false;
    bool IsNewTutUi = false;
    bool IsNewTutFirstGift = false;
    int EventNoelScore = 0;
    int Season1Score = 0;
    int Season2Score = 0;
    int Season3Score = 0;
    int Season4Score = 0;
    int Season5Score = 0;
    int Season6Score = 0;
    int Season7Score = 0;
    int Season8Score = 0;
    int Season9Score = 0;
    int Season10Score = 0;
    bool IsVibrate = true;
    // Keep this list in step with the declarations: a new field goes in both places, at the same
    // position.
    RS_FIELDS(RS_F(TimeStamp), RS_F(SaveTime), RS_F(FirstPlayTime), RS_F(isFirstOpenGame), RS_F(PlayerName),
              RS_F(IsSetName), RS_F(PlayerAvataID), RS_F(GooglePlayUserID), RS_F(PlayerLeaderBoardScore),
              RS_F(CurrentRankInLeaderboard), RS_F(PlayerID), RS_F(PlayerLevel), RS_F(PlayerExp),
              RS_F(PlayerCoin), RS_F(PlayerGem), RS_F(CurrentStoryID), RS_F(ListAbilityLv),
              RS_F(ListPlayerRes), RS_F(ListAllItem), RS_F(listChapter), RS_F(ListLevelSkillTree),
              RS_F(UpgradeSkillTreeNum), RS_F(IsFirstPlay), RS_F(ListChallengeInfo), RS_F(ListProboostItem),
              RS_F(TaskItemData), RS_F(PlayTime), RS_F(TotalLoseTime), RS_F(TotalWinTime),
              RS_F(CurrentSelectChapter), RS_F(LastUnlockChapter), RS_F(NewUnlockChapter), RS_F(AdsDailyNum),
              RS_F(AdsvipNum), RS_F(AdsGemNum), RS_F(AdsCoinNum), RS_F(FreeCoinNum), RS_F(TotalGameAds),
              RS_F(AdsShowNumber), RS_F(DailyAdsShow), RS_F(DailyadsGem), RS_F(Dailyadscoin),
              RS_F(DailyadsEnegy), RS_F(EternerChestNum), RS_F(IceChesNum), RS_F(FreeChesNomal),
              RS_F(FreeVipChess), RS_F(ChesNomalNum), RS_F(VipChessNum), RS_F(BossKillTime),
              RS_F(EnemyKillTime), RS_F(DuelStartNum), RS_F(TotalDuelWinNum), RS_F(DuelWinNum),
              RS_F(DuelResetNum), RS_F(DuelEnergy), RS_F(DuelDateReset), RS_F(IsFirstDuelOpen),
              RS_F(DuelRewardReady), RS_F(DuelCollectTime), RS_F(TotalNoelPlayNum), RS_F(NoelTicket),
              RS_F(NoelDate), RS_F(NoelTreeNum), RS_F(ListNoelCollect), RS_F(IsFirstNoel), RS_F(coins),
              RS_F(gems), RS_F(energy), RS_F(resgun), RS_F(rescore), RS_F(resgear), RS_F(resshield),
              RS_F(resenergy), RS_F(resaccelerator), RS_F(resrandom), RS_F(keynomal), RS_F(keyvip),
              RS_F(queenkey), RS_F(lockslot), RS_F(DailyDateTime), RS_F(SaveDateTime),
              RS_F(DailyMonthDateTime), RS_F(DailyMonthCollect), RS_F(ListPice), RS_F(ListKeySlots),
              RS_F(QueenDateTime), RS_F(CompleteQueen), RS_F(QueenReward), RS_F(TutUi), RS_F(TutItem),
              RS_F(FirstGift), RS_F(ZezaResetNum), RS_F(MikostartDate), RS_F(ListDailyDay14),
              RS_F(DailyDayCount), RS_F(DailyStartDay), RS_F(IsNewItemSave), RS_F(IsNewDailyDateTime),
              RS_F(IsNewListPice), RS_F(IsNewKeySlot), RS_F(IsNewCompleteQueen), RS_F(IsNewQueenReward),
              RS_F(IsNewQueenDateTime), RS_F(IsNewTutUi), RS_F(IsNewTutFirstGift), RS_F(EventNoelScore),
              RS_F(Season1Score), RS_F(Season2Score), RS_F(Season3Score), RS_F(Season4Score),
              RS_F(Season5Score), RS_F(Season6Score), RS_F(Season7Score), RS_F(Season8Score),
              RS_F(Season9Score), RS_F(Season10Score), RS_F(IsVibrate))
};
