#pragma once

#include <string>
#include <vector>

#include "live/gift/ZezaGiftValue.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The mascot's gift bar: each heart tap fills the bar, a full bar raises the gift level and reveals
// one reward to collect, and from level 10 a ready video lets the level go back to 0. Beside it, a
// come-back gift of up to six tiles grows by the hour since the last come-back collect.
class ZezaGiftControl : public rs::Component {
    RS_COMPONENT(ZezaGiftControl, rs::Component)
public:
    static constexpr const char* KeyGift = "ZezaGift";
    static constexpr const char* KeyTime = "ZezaTime";
    static constexpr const char* KeyFirst = "FirstZeza";
    static constexpr const char* KeyReset = "ZezaGiftReset";
    static constexpr float ClickStep = 0.32f;
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kGreetingDelay = 0.5f;
    static constexpr float kGreetingSeconds = 4;
    static constexpr float kThanksSeconds = 3;
    static constexpr float kRateSeconds = 10;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 0.15f;
    static constexpr int kMaxComeback = 6;
    static constexpr int kResetLevel = 10;
    static constexpr int kRateExp = 2;
    static constexpr int kRateFromLevel = 3;
    static constexpr int kPopupLines = 13;
    static constexpr int kThanksLines = 9;
    static constexpr int kRateLines = 6;

    struct Reward {
        int kind = 0;
        int amount = 0;
        int resource = 0;
    };

    rs::Ref<rs::GameObject> ChatBubble;
    rs::Ref<rs::Text> chatTxt;
    rs::Ref<rs::GameObject> ratewarp;
    rs::Ref<rs::Text> HeathLvTxt;
    rs::Ref<rs::UiImage> SliderImage;
    rs::Ref<rs::GameObject> HeathIcon;
    rs::Ref<rs::GameObject> rewardPanel;
    rs::Ref<rs::GameObject> FrameIcon;
    rs::Ref<rs::UiImage> IconThump;
    rs::Ref<rs::GameObject> ItemName;
    rs::Ref<rs::Text> ItemValue;
    rs::Ref<rs::GameObject> SliderGift;
    rs::Ref<rs::GameObject> EffectGift;
    rs::Ref<rs::Button> GiftBtn;
    rs::Ref<rs::Button> BtnCollect;
    rs::Ref<rs::Button> RateBtn;
    rs::Ref<rs::Button> BtnReset;
    rs::Ref<rs::Button> ButtonShowReward;
    rs::Ref<rs::Text> RewardNumberTxt;
    rs::Ref<rs::GameObject> popupBackReward;
    rs::Ref<rs::RectTransform> RewardWarp;
    rs::Ref<rs::GameObject> RewardItem;  // a ZezaRewardItem template
    rs::Ref<rs::Button> Buttonx1;
    rs::Ref<rs::Button> Buttonx2;
    std::vector<std::string> ListSpriteReward;  // by reward kind
    std::vector<std::string> ListResReward;     // by resource
    std::string StorePageAddress;
    RS_FIELDS(RS_F(ChatBubble), RS_F(chatTxt), RS_F(ratewarp), RS_F(HeathLvTxt), RS_F(SliderImage),
              RS_F(HeathIcon), RS_F(rewardPanel), RS_F(FrameIcon), RS_F(IconThump), RS_F(ItemName),
              RS_F(ItemValue), RS_F(SliderGift), RS_F(EffectGift), RS_F(GiftBtn), RS_F(BtnCollect),
              RS_F(RateBtn), RS_F(BtnReset), RS_F(ButtonShowReward), RS_F(RewardNumberTxt),
              RS_F(popupBackReward), RS_F(RewardWarp), RS_F(RewardItem), RS_F(Buttonx1), RS_F(Buttonx2),
              RS_F(ListSpriteReward), RS_F(ListResReward), RS_F(StorePageAddress))

    bool isGiftClick = false;
    float TimeClick = 0;
    float chatTxtSpeed = 0.02f;
    int ItemType = 0;
    int ItemValueNum = 0;
    int resTypeID = 0;

    static ZezaGiftValue LoadZezaGift();
    static void SaveZezaGift(const ZezaGiftValue& value);
    // Hearts needed to complete level L.
    static int GetMaxGift(int level);
    // The reward kind of a roll of 0 to 99.
    static int RewardKind(int roll);
    static Reward RollReward();
    // Pays a reward; a resource outside the six is paid as gear.
    static void PayReward(int kind, int amount, int resource);
    // The come-back tiles due now: 6 until the first come-back collect, else the hours part of
    // the time since the last one, at most 6.
    static int PlayDateNum();

    void FirstInit() {}
    void InitZezaGift();
    void checkReward();
    void GiftBtnClick();
    void CollectBtnClick();
    void InitPopupReward();
    void CollectX1Click();
    void CollectX2Click();
    void ResetClick();
    void rateClick();
    void ShowChatTxt(const std::string& text, float seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BindButtons();
    void CollectTiles(int factor);
    void ClearTiles();
    std::string RewardSprite(int kind, int resource) const;
    rs::Routine Greeting();
    rs::Routine Reveal();
    rs::Routine TypeChat(std::string text);
    rs::Routine HideChat(float seconds);

    bool bound_ = false;
    rs::RoutineHandle typing_;
    rs::RoutineHandle hideTimer_;
};
