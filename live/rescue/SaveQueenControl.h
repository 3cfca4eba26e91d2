#pragma once

#include <string>
#include <vector>

#include "live/rescue/QueenLock.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The rescue event: keys dropped by boss waves go one at a time into the active one of seven locks;
// with all seven open the queen is saved and her reward (an item, coins, gems and a lasting bonus)
// is collected once. Play starts the newest chapter while it can still drop keys, for three days.
class SaveQueenControl : public rs::Component {
    RS_COMPONENT(SaveQueenControl, rs::Component)
public:
    static constexpr int kFirstKeyVolume = 4;
    static constexpr double kPlayPeriodDays = 3;
    static constexpr int kRewardCatalogue = 38;
    static constexpr int kRewardCoins = 50000;
    static constexpr int kRewardGems = 1500;
    static constexpr const char* kRunScene = "Main Game";
    static inline rs::Ref<SaveQueenControl> _instance;

    std::vector<rs::Ref<QueenLock>> ListQueenLock;
    std::vector<rs::Ref<rs::GameObject>> ChainObj;
    rs::Ref<rs::GameObject> QueenMessagePrefab;
    rs::Ref<rs::GameObject> messParrent;
    rs::Ref<rs::GameObject> RewardObject;
    rs::Ref<rs::Text> QueenKeyValue;
    rs::Ref<rs::GameObject> FailObj;
    rs::Ref<rs::GameObject> CompleteObj;
    rs::Ref<rs::Button> Playbtn;
    rs::Ref<rs::Text> PlayBtnTxt;
    rs::Ref<rs::Button> CollectBtn;
    rs::Ref<rs::GameObject> TimeCooldown;
    rs::Ref<rs::GameObject> WaterWarp;
    rs::Ref<rs::Text> TimeTxt;
    rs::Ref<rs::Text> Title1;
    rs::Ref<rs::Text> Title2;
    rs::Ref<rs::GameObject> QueenCompleteTitle;
    rs::Ref<rs::GameObject> BgTitleQueen;
    rs::Ref<rs::GameObject> QueenPiceObj;
    rs::Ref<rs::GameObject> NotiIcon;
    rs::Ref<rs::GameObject> ThanksObj;
    std::string PlayTerm = "Queen_Play";
    RS_FIELDS(RS_F(ListQueenLock), RS_F(ChainObj), RS_F(QueenMessagePrefab), RS_F(messParrent),
              RS_F(RewardObject), RS_F(QueenKeyValue), RS_F(FailObj), RS_F(CompleteObj), RS_F(Playbtn),
              RS_F(PlayBtnTxt), RS_F(CollectBtn), RS_F(TimeCooldown), RS_F(WaterWarp), RS_F(TimeTxt),
              RS_F(Title1), RS_F(Title2), RS_F(QueenCompleteTitle), RS_F(BgTitleQueen), RS_F(QueenPiceObj),
              RS_F(NotiIcon), RS_F(ThanksObj), RS_F(PlayTerm))

    bool IsPiceReady = true;
    bool isActiveReady = false;
    std::vector<int> ListKeySlots;
    std::string TimeLeftTxt;

    void QueenItemInit();
    void CheckBtnPlayStatus();
    void BtnClick(int lock);
    void PlayBtnClick();
    void CollectBtnClick();
    void checkNoti();
    void showqueenMeessage(const std::string& text);
    // After the event's store entries were written anew (a cloud load), the event reads them again
    // and rebuilds its screen.
    static void RereadStoreEntries();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpOrRead();
    void BuildLocks();
    void ShowComplete();
    bool bound_ = false;
};
