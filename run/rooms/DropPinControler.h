#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/rooms/PinSlot.h"
#include "run/rooms/PlinkoRewardItem.h"

// The drop-pin board of the mini-game room: a sweeping holder drops balls through pins and
// doubling circles into prize slots; one free drop, a second after a completed rewarded video.
// While it is shown the run cannot be paused and a stopped time scale is lifted back to 1.
class DropPinControler : public rs::Component {
    RS_COMPONENT(DropPinControler, rs::Component)
public:
    static constexpr float kDealDelay = 0.1f;
    static constexpr float kFillDelay = 1.0f;
    static constexpr float kNextBallDelay = 2.0f;
    static constexpr float kCloseDelay = 3.0f;
    static constexpr float kSweep = 3.0f;  // the holder sweeps this far either side of its start
    static constexpr int kCircles = 4;
    static constexpr float kFxLife = 1.0f;
    static constexpr const char* kDropLabel = "Drop";
    static constexpr const char* kWaitLabel = "Waiting..";
    static constexpr const char* kAgainLabel = "Drop Again";

    rs::Ref<rs::GameObject> warpBall;  // the sweeping holder; the waiting ball is its child
    rs::Ref<rs::GameObject> WallColl;  // the play area; released and added balls go under it
    rs::Ref<rs::GameObject> PinBallPrefab;
    rs::Ref<rs::Button> DropBtn;
    rs::Ref<rs::Button> CloseBtn;
    rs::Ref<rs::GameObject> AdIcon;
    rs::Ref<rs::Text> BtnTxt;
    rs::Ref<rs::GameObject> RewardList;
    rs::Ref<rs::GameObject> RewardPinItem;  // a row, carries a PlinkoRewardItem
    std::vector<rs::Ref<PinSlot>> _PinSlots;
    rs::Ref<rs::GameObject> PinHitFx;
    std::string GoldSprite;
    std::string GemSprite;
    std::vector<rs::Ref<rs::Transform>> ListPosx2;  // places for the doubling circles
    rs::Ref<rs::GameObject> pinBallX2;
    rs::Ref<rs::Transform> x2pinWarp;
    int32_t ClickNumber = 0;
    RS_FIELDS(RS_F(warpBall), RS_F(WallColl), RS_F(PinBallPrefab), RS_F(DropBtn), RS_F(CloseBtn),
              RS_F(AdIcon), RS_F(BtnTxt), RS_F(RewardList), RS_F(RewardPinItem), RS_F(_PinSlots),
              RS_F(PinHitFx), RS_F(GoldSprite), RS_F(GemSprite), RS_F(ListPosx2), RS_F(pinBallX2),
              RS_F(x2pinWarp), RS_F(ClickNumber))

    void ClickDrop();
    void CompleteAdsMiniGame(bool completed, const std::string& advertiser);
    void PinHit(int slotIndex, const rs::Transform& slot, const GameSkill* skill);
    void CheckCollectGameSkill(const GameSkill& skill) const;
    void CheckPauseReady() const;
    void PinSlotGenerate();
    void SpawnBall();

    bool VideoShowing() const { return videoShowing_; }
    std::vector<PlinkoRewardItem*> Rows() const;
    static std::string RewardKey(int32_t type, const GameSkill* skill);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HandlerDonMatchSkill(const std::string& message) const;
    void PlaceCircles();
    void WarpMove();
    void NextMove();
    void ReleaseBall();
    PlinkoRewardItem* FindRow(const std::string& key) const;
    void AddRow(const std::string& key, const PinSlot& slot, const GameSkill* skill);
    void Pay(const PinSlot& slot, const GameSkill* skill) const;
    rs::Routine DelayGetSkill();
    rs::Routine DelaySHowBall();
    rs::Routine DelayClickDrop();
    rs::Routine DelayBallDrop();
    rs::Routine DelayShowCloseBtn();
    bool videoShowing_ = false;
};
