#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "core/services/UserData.h"
#include "live/seasonal/NoelGift.h"
#include "live/seasonal/NoelGiftItem.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The seasonal tree event: a ticket buys one special run whose trees, three times over, add to a
// lifetime score; each rung of the reward ladder pays once when the score reaches it. Tickets are
// set to 6 at every 8-hour mark (a new player starts with 4).
class NoelPanelControl : public rs::Component {
    RS_COMPONENT(NoelPanelControl, rs::Component)
public:
    static constexpr double kTicketHours = 8;
    static constexpr int kFreshTickets = 6;
    static constexpr float kTickSeconds = 1;
    static constexpr const char* kRunScene = "Main Game";
    static inline rs::Ref<NoelPanelControl> _instance;

    rs::Ref<rs::GameObject> GiftItemPrefab;  // a NoelGiftItem template
    rs::Ref<rs::RectTransform> WarpGift;
    rs::Ref<rs::GameObject> PopupNoelObj;
    rs::Ref<rs::Button> GoNoelBtn;
    rs::Ref<rs::Button> OpenBtn;  // the home tab's event button
    rs::Ref<rs::Text> TicketNumtxt;
    rs::Ref<rs::Text> PineTreeNumTxt;
    rs::Ref<rs::Text> CooldownTimeTxt;
    std::string LadderPath = "ListData/NoelLadder";
    std::string GoldSprite = "coins";
    std::string GemSprite = "gems";
    std::string NomalKeySprite = "keynomal";
    std::string VipKeySprite = "keyvip";
    std::string ResSprite = "resrandom";
    std::string RareSprite = "reward_frame_0";
    std::string EpicSprite = "reward_frame_1";
    std::string RedSprite = "reward_frame_3";
    RS_FIELDS(RS_F(GiftItemPrefab), RS_F(WarpGift), RS_F(PopupNoelObj), RS_F(GoNoelBtn), RS_F(OpenBtn),
              RS_F(TicketNumtxt), RS_F(PineTreeNumTxt), RS_F(CooldownTimeTxt), RS_F(LadderPath),
              RS_F(GoldSprite), RS_F(GemSprite), RS_F(NomalKeySprite), RS_F(VipKeySprite), RS_F(ResSprite),
              RS_F(RareSprite), RS_F(EpicSprite), RS_F(RedSprite))

    // The ladder and the catalogue records item rungs may name, read when the panel is created.
    std::vector<MyIten> ListMyItem;
    std::vector<NoelGift> ListGift;
    std::vector<rs::Ref<NoelGiftItem>> listGiftItem;
    float TimeSecond = 0;
    rs::DateTime OldNoelTime;
    int MarkerPosition = 0;

    void OpenNoelPopup();
    void CheckTimeNoelTicket();
    void InitListGift();
    void InitNoelInfo();
    void ResetTicket();
    void GoPlayClick();
    void CollectNoelItem(int OrderID, bool IsAvaliable);
    // The countdown text: hours, minutes and seconds of what is left, two digits each.
    static std::string CooldownText(const rs::TimeSpan& left);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadLadder();
    void BuildRow(const NoelGift& rung, int position, const UserData& profile);
    void Grant(const NoelGift& rung);
    void Toast(const char* term) const;
    bool bound_ = false;
};
