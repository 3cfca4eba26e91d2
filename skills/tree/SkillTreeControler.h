#pragma once

#include <string>
#include <vector>

#include "core/services/UserData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skills/tree/SkillTreeItem.h"

// The permanent skill tree's screen: ten ability cells rebuilt from the profile each time it is
// shown, an upgrade button that spends one token on a roulette over the cells raising one random
// ability below its maximum, and a detail popup for a tapped cell.
class SkillTreeControler : public rs::Component {
    RS_COMPONENT(SkillTreeControler, rs::Component)
public:
    static constexpr float kCellScaleSeconds = 0.6f;
    static constexpr float kCellScaleStagger = 0.08f;
    static constexpr float kFlashFadeSeconds = 0.8f;
    static constexpr float kSlowStepExtra = 0.2f;
    static constexpr int kRepeatSweeps = 3;
    static constexpr float kDetailSeconds = 2.5f;
    static constexpr const char* kMaxText = "Max";
    static constexpr const char* kArabic = "Arabic";
    static constexpr const char* kArabicLevelMark = "}.]muN[{";

    std::vector<rs::Ref<SkillTreeItem>> ListSkill;
    rs::Ref<rs::Button> ButtonUpgrade;
    rs::Ref<rs::Text> UpgradeValue;
    rs::Ref<rs::GameObject> PopupDetailSkill;  // children: name text, description text, icon
    std::vector<rs::Ref<rs::RectTransform>> ListSkillPos;
    std::vector<std::string> ListSkillSprite;  // atlas sprite names, in ability order
    rs::Ref<SkillTreeItem> _skillTreeItem;
    rs::RoutineHandle delayCoroutine;
    float StepTime = 0.06f;
    int SelectUpItem = 0;
    int FxTime = 0;
    UserData _userdata;
    RS_FIELDS(RS_F(ListSkill), RS_F(ButtonUpgrade), RS_F(UpgradeValue), RS_F(PopupDetailSkill),
              RS_F(ListSkillPos), RS_F(ListSkillSprite), RS_F(_skillTreeItem), RS_F(StepTime),
              RS_F(SelectUpItem), RS_F(FxTime))

    // The upgrade button: spends a token on a roulette that raises one random ability.
    void GetRandomUpdate();
    // Starts one sweep of highlights over the cells; the last one slows down onto the drawn ability.
    void ShowActiveFx();
    void ClickShowDetailSkill(int BtnID);
    bool spinning() const { return spinning_; }
    // The ability description for the current language, its level in place of the placeholder.
    static std::string DetailText(int skillID, int level);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildCells();
    void ClearCells();
    void AddCell(int index);
    void ShowTokens(int tokens) const;
    std::vector<int> RaisableIds() const;
    void Flash(int cell) const;
    void FlashAfter(int cell, double at);
    void ApplyUpgrade();
    void FinishSpin();
    SkillTreeItem* CellOf(int skillID) const;
    rs::Routine FlashAt(int cell, double at);
    rs::Routine NextSweepAt(double at);
    rs::Routine SlowSweepFrom(double at);
    rs::Routine HideDetailLater();

    bool spinning_ = false;
    int fxTimeAtSpin_ = 0;       // restored when a spin is cancelled, so it leaves no trace
    double sweepStartedAt_ = 0;  // game time of the current sweep, kept exact between sweeps
};
