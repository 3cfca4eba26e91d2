#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "run/modes/ChallengeLevel.h"

struct UserData;

// The menu's challenge screen: one row per unlocked chapter with its normal and hard challenge,
// each starting its run, collecting its one-time reward once won, or shown as completed.
class ChallengeControl : public rs::Component {
    RS_COMPONENT(ChallengeControl, rs::Component)
public:
    static constexpr int kRecordsIfFewerThan5 = 120;
    static constexpr int kRecordsIfFewerThan30 = 100;
    static constexpr int kNormalGems = 80;
    static constexpr int kHardKeys = 1;
    static constexpr float kRowHeight = 410;
    static constexpr float kListPadding = 1540;
    static constexpr float kMinHeight = 2700;
    static constexpr float kStartDelay = 1;

    rs::Ref<rs::RectTransform> ChallengeContent;
    rs::Ref<rs::GameObject> challengeItemPrefab;
    rs::Ref<rs::ScrollRect> _scroll;
    RS_FIELDS(RS_F(ChallengeContent), RS_F(challengeItemPrefab), RS_F(_scroll))

    void ChallengeBtnClick(int buttonNumber, int challenge, int status);
    void BuildList();
    // The rows on screen now, in list order.
    const std::vector<rs::Ref<ChallengeLevel>>& Rows() const { return rows_; }

    // Appends the records an old profile lacks; whether it changed the list.
    static bool MigrateRecords(UserData& profile);
    static float HolderHeight(int lastUnlockChapter);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RemoveRows();
    void AddRow(int chapter, const UserData& profile);
    rs::Routine StartChallenge(int buttonNumber, int challenge);

    std::vector<rs::Ref<ChallengeLevel>> rows_;
};
