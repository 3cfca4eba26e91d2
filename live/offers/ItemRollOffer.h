#pragma once

#include <vector>

#include "core/services/MyIten.h"
#include "live/offers/ItemRollControl.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"

// The item roll a collected item pickup offers: one roll of a random catalogue item and a second
// one, both carried back to the menu once collected. Its popup stops time, so the roll animation
// and the collect button's delay run on real time; only its own buttons close it.
class ItemRollOffer : public rs::Component {
    RS_COMPONENT(ItemRollOffer, rs::Component)
public:
    static constexpr float kStartStep = 15;
    static constexpr float kLastStep = 40;  // the roll ends on the step that passes it
    static constexpr float kStepTime = 0.1f;
    static constexpr float kCollectDelay = 1.0f;

    rs::Ref<rs::GameObject> PopupUprareItem;
    rs::Ref<rs::Button> FirstRoolBtn;
    rs::Ref<rs::Button> AdsRollBtn;
    rs::Ref<rs::Button> CollectItemBtn;
    std::vector<int> ListRewardItem;  // catalogue positions the roll draws from
    float TimeItem1 = kStartStep;
    float TimeItem2 = kStartStep;
    bool Item1IsCollect = false;
    bool Item2IsCollect = false;
    bool IsAllItemCollected = false;
    RS_FIELDS(RS_F(PopupUprareItem), RS_F(FirstRoolBtn), RS_F(AdsRollBtn), RS_F(CollectItemBtn),
              RS_F(ListRewardItem), RS_F(TimeItem1), RS_F(TimeItem2), RS_F(Item1IsCollect),
              RS_F(Item2IsCollect), RS_F(IsAllItemCollected))

    const MyIten* SelectedItem1 = nullptr;
    const MyIten* SelectedItem2 = nullptr;
    rs::Ref<ItemRollControl> RollPanel;

    void InitBtn();
    void showItemRollPopup();
    void FirstRollClick();
    void AdsRollClick();
    void ComnpleteReRollItemFc();
    void CollectRollItem();
    void checkCloseItemRoll();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A uniform entry of the reward list; none when the list names nothing of the catalogue.
    const MyIten* RandomRewardItem() const;
    // Whether every entry of the reward list names a catalogue item.
    bool CanRoll() const;
    rs::Routine RollFirst();
    rs::Routine RollSecond();
    rs::Routine ShowCollectLater();
    void ShowRolledItem(const MyIten* item, bool first) const;
};
