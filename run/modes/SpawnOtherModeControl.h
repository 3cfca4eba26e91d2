#pragma once

#include <string>
#include <vector>

#include "core/framework/UnitAI.h"
#include "core/services/LeaderboarUserData.h"
#include "platform/data/DateTime.h"
#include "platform/data/TimeSpan.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "run/bosses/DuelAvatarSource.h"
#include "run/request/MyPlayMode.h"
#include "run/waves/SpawmInfo.h"
#include "run/waves/SpawnPosControl.h"

class SpawnControler;
struct UserData;

// Fills the runs that have no wave table: the duel's two opponent tanks, and the seasonal event's
// tree, gift batches and device-clock countdown. Ends the duel when both tanks are down.
class SpawnOtherModeControl : public rs::Component {
    RS_COMPONENT(SpawnOtherModeControl, rs::Component)
public:
    static constexpr int kGiftBatch = 25;
    static constexpr int kRefillAtOrBelow = 5;
    static constexpr float kBatchLock = 2;
    static constexpr float kGiftHp = 50;
    static constexpr float kEarlyChapterGiftHp = 200;
    static constexpr int kEarlyChapterLast = 3;
    static constexpr float kMinDelay = 0.65f;
    static constexpr float kMaxDelay = 1.2f;
    static constexpr int kDefaultTankID = 3;
    static constexpr int kAvatarCount = 24;
    static constexpr double kNoelMinutes = 1.5;

    static inline rs::Ref<SpawnOtherModeControl> Instance;

    rs::Ref<SpawnControler> Parrent;
    rs::Ref<rs::GameObject> SpawnPointUi;
    int NoelTreeNum = 0;
    rs::Ref<rs::GameObject> NomalUiTimeTxt;
    rs::Ref<rs::GameObject> NomalUiEnemyCountTxt;
    rs::Ref<rs::GameObject> PineTreeObj;
    rs::Ref<rs::GameObject> GiftEnemy;
    rs::Ref<rs::Text> NoelTreeTxt;
    rs::Ref<rs::GameObject> NoelTreeWarp;
    rs::Ref<rs::Text> NoelCooldownTxt;
    std::vector<rs::Ref<rs::GameObject>> DuelTankEnemy;
    std::vector<std::string> ListDuelAvataSprite;  // atlas picture names by avatar id
    const rs::Sprite* DuelUserAvata = nullptr;
    int EnemyCountInt = 0;
    int spawnCount = 0;
    int activeCount = 0;
    rs::TimeSpan NoelPlaytime = rs::TimeSpan::FromMinutes(kNoelMinutes);
    rs::DateTime StartTime;
    bool NoelGameIsStart = false;
    float TimeSecond = 1;
    std::string DuelUserName;
    float TimeSpawnNew = kBatchLock;
    bool NewGiftSpawn = false;
    std::vector<rs::Ref<Corvex::UnitAI>> ListNoelGiftActive;
    RS_FIELDS(RS_F(Parrent), RS_F(SpawnPointUi), RS_F(NomalUiTimeTxt), RS_F(NomalUiEnemyCountTxt),
              RS_F(PineTreeObj), RS_F(GiftEnemy), RS_F(NoelTreeTxt), RS_F(NoelTreeWarp),
              RS_F(NoelCooldownTxt), RS_F(DuelTankEnemy), RS_F(ListDuelAvataSprite))

    void SpawnPineTree();
    void StartSpawnEnemy();
    void SpawnDuelEnemy();
    void SpawnNoelEnemy();
    void SpawnUnit(SpawmInfo request);
    void UnitDestroy(Corvex::Unit* unit);

    // The opponent record made safe to play against: avatar, hit points and attack in range.
    static LeaderboarUserData ClampOpponent(LeaderboarUserData record);
    // The chapter table's hit-point factor for the player's last unlocked chapter, inside the tables.
    float GiftHpMultiplier(int lastUnlockChapter) const;
    // "mm:ss" of a remaining span, negative parts shown as 00.
    static std::string CountdownText(rs::TimeSpan remaining);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What the boss bars read of the duel, kept apart because the field shares the question's name.
    struct AvatarLink : DuelAvatarSource {
        const SpawnOtherModeControl* owner = nullptr;
        const rs::Sprite* DuelUserAvata() const override { return owner->DuelUserAvata; }
    };

    void FindOwner();
    rs::Routine SpawnDelay(SpawmInfo request);
    void PlanSpawn(const SpawmInfo& request);
    void KillCheck(Corvex::Unit* unit);
    void RefreshCountdown();
    void Pulse(rs::Text* text) const;
    MyPlayMode Mode() const;
    rs::GameObject* DuelTank(int index) const;

    SpawnPosControl _posControl;
    AvatarLink avatarLink_;
    int giftChapter_ = 1;  // the profile's last unlocked chapter, read for the first batch
    bool giftChapterKnown_ = false;
};
