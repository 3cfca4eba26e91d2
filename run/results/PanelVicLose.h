#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/results/RewardItem.h"

// The win or the lose panel of a run: the reward rows, the chapter, stage and kill texts and the
// collect button. Keeps the game stopped while it is shown.
class PanelVicLose : public rs::Component {
    RS_COMPONENT(PanelVicLose, rs::Component)
public:
    rs::Ref<rs::GameObject> parrent;  // the object holding the VictoryPopupControl
    bool isWin = false;
    rs::Ref<rs::GameObject> RewardItemprefab;
    std::vector<rs::Ref<RewardItem>> RewardItems;
    rs::Ref<rs::Transform> WarpListReward;
    rs::Ref<rs::Text> ChapterName;
    rs::Ref<rs::Text> CurrentStage;
    rs::Ref<rs::Text> TotalKill;
    rs::Ref<rs::Button> CollectBtn;
    RS_FIELDS(RS_F(parrent), RS_F(isWin), RS_F(RewardItemprefab), RS_F(RewardItems), RS_F(WarpListReward),
              RS_F(ChapterName), RS_F(CurrentStage), RS_F(TotalKill), RS_F(CollectBtn))

    void BtnCollectClick(bool won);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CollectPressed() { BtnCollectClick(isWin); }
};
