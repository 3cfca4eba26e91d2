#pragma once

#include <string>
#include <vector>

#include "core/services/ChapterInfo.h"
#include "core/services/UserData.h"
#include "menu/chapters/ButtonChapter.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// The home tab's chapter screen: one chapter card at a time with its rewards, Next and Back with
// a slide, Current back to the newest unlocked chapter, collecting the rewards still waiting in
// earlier chapters, and Play, which starts a campaign run of the chapter shown.
class StartMenu : public rs::Component {
    RS_COMPONENT(StartMenu, rs::Component)
public:
    static constexpr float kSlideDistance = 1104;
    static constexpr float kSlideSeconds = 0.65f;
    static constexpr float kBrowseLockSeconds = 0.7f;
    static constexpr size_t kExtendUpTo = 30;  // profiles holding more records are not extended
    static constexpr int kTotalLevelNum = 20;
    static constexpr const char* kRunScene = "Main Game";

    rs::Ref<rs::GameObject> ChapterPrefab;     // a ButtonChapter template
    rs::Ref<rs::GameObject> RewardItemPrefab;  // a RewardChaterItem template
    std::vector<std::string> ChapterSprite;    // chapter pictures by atlas name
    rs::Ref<rs::RectTransform> WarpBtnChapter;
    rs::Ref<rs::Button> NextBtn;
    rs::Ref<rs::Button> BackBtn;
    rs::Ref<rs::Button> CurrentBtn;
    rs::Ref<rs::Button> PlayBtn;
    rs::Ref<rs::GameObject> PopupFirstGift;
    int PreGold = 0;
    int PreGem = 0;
    int PreKeyN = 0;
    int PreKeyVip = 0;
    int TotalLevelNum = kTotalLevelNum;
    RS_FIELDS(RS_F(ChapterPrefab), RS_F(RewardItemPrefab), RS_F(ChapterSprite), RS_F(WarpBtnChapter),
              RS_F(NextBtn), RS_F(BackBtn), RS_F(CurrentBtn), RS_F(PlayBtn), RS_F(PopupFirstGift),
              RS_F(TotalLevelNum))

    // The authored chapter table, read from the shipped file when the screen is created.
    std::vector<ChapterInfo> ListChapterInfoData;

    void InitCurrentChapter();
    void CheckfirstGift();
    bool GetFirstGift() const;
    void NextBack(bool IsNext);
    void BackToCurrent();
    void GotoScreen();
    void ClickGetRewardChapter(int ChapterID, int RewardID);
    void BtnCollectPreReward(int ChapterID);
    void BtnChapterClick(int ChapterID);
    void CheckPreChapterReward(const UserData& profile);
    void NextBackChapter(bool IsNext);
    void ResetListReward();
    void deleteChapter(rs::GameObject* card);
    void ResetSaveData();
    void ResetChapterImage() {}

    // The newest card (the one of the selected chapter), none before the first is built.
    ButtonChapter* currentCard() const { return currentCard_.get(); }
    int chapterCount() const { return static_cast<int>(ListChapterInfoData.size()); }

    // The authoring rule of the chapter table: names and pictures drawn from the given source,
    // chapter n's rewards 3000 + 500 (n - 1) coins, 50 + 5 (n - 1) gems and one gold key.
    static std::vector<ChapterInfo> GenerateLevelInfo(rs::RandomSource& random, int totalLevelNum,
                                                      int pictures);
    static const std::vector<std::string>& chapterNames();

protected:
    void Awake() override;
    void Start() override;

private:
    // Chapter numbers past either end of the table read its nearest chapter, so nothing beyond
    // the table is ever read.
    int InTable(int chapter) const;
    ButtonChapter* BuildCard(const UserData& profile, int chapter, bool browsing);
    void AddRewards(ButtonChapter& card, const UserData& profile, int chapter, bool fromInit);
    void SlideAway(ButtonChapter* card, float toX);
    void LockBrowsing(int chapter);
    rs::Routine EnableBtnNextBack();
    void BindButtons();

    rs::Ref<ButtonChapter> currentCard_;
};
