#pragma once

#include <string>
#include <vector>

#include "core/framework/UnitAI.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "run/EtagEmoji.h"
#include "run/bosses/BossEnemySpawner.h"
#include "run/gates/ENextWaveType.h"
#include "run/gates/GateWayControl.h"
#include "run/gates/RoadMapControl.h"
#include "run/request/MyPlayMode.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/SpawmInfo.h"
#include "run/waves/SpawnPosControl.h"

struct UserData;

// The wave director: turns the chapter's wave table into a run. Opens the run by its mode, starts
// each wave, counts the kills, ends the wave, walks the campaign path over its gates and rooms,
// declares victory after the last boss row and shows the run clock.
class SpawnControler : public rs::Component {
    RS_COMPONENT(SpawnControler, rs::Component)
public:
    static constexpr int kLastRow = 17;
    static constexpr int kChapterCount = 20;
    static constexpr int kTotalLeftShownFrom = 20;
    static constexpr int kEnemyCap = 90;           // a request fires only while at most this many are alive
    static constexpr float kMarkerLead = 0.8f;     // seconds between the marker and the enemy
    static constexpr float kSecondBossShift = 24;  // the second boss of an x2Boss fight, lower in z

    static inline rs::Ref<SpawnControler> _instance;

    int activeCount = 0;  // director enemies alive now
    rs::Ref<LevelGenerate> _levelGenerate;
    std::vector<rs::Ref<Corvex::UnitAI>> ListActiveEnemy;
    rs::Ref<rs::Text> TextTimer;
    rs::Ref<rs::Text> EnemyCountTxt;
    int EnemyCountInt = 0;  // appeared minus killed minus dropped by the cap
    rs::Ref<rs::Text> WaveTxt;
    bool IsEndWave = false;  // no fight is running
    float elapsedTime = 0;
    float startTime = 0;
    bool timerchange = false;
    int CurrentWave = 0;
    int TotalEnemyInWave = 0;  // planned plus extra spawns minus kills minus dropped
    int CurrentLevel = 0;      // zero-based chapter index
    int minutes = 0;
    int seconds = 0;
    std::string deltaTime = "00:00";
    int SelectedGate = 0;
    int SkillSellectNum = 5;
    rs::Ref<rs::GameObject> SpawnPointUi;  // spawn marker template
    // Gates, rooms and the guide marker.
    rs::Ref<rs::GameObject> GateWavePrefab;
    std::vector<std::string>
        ListRoomIcon;  // by gate icon index: skill, gold, heal, merchant, boss, x2 boss, skill room, drop-pin
    std::vector<rs::Ref<GateWayControl>> listGateWay;  // gates standing now
    rs::Ref<rs::GameObject> NavFindingObj;             // guide-marker template
    bool NavIsReady = false;
    rs::Ref<rs::GameObject> _CloudNextFx;
    rs::Ref<rs::GameObject> HealRoomPrefab;
    rs::Ref<rs::GameObject> BlackMaketRoomPrefab;
    rs::Ref<rs::GameObject> FirstSkillSelectPrefab;
    rs::Ref<rs::GameObject> PinokoGamePrefab;
    std::vector<rs::Ref<rs::GameObject>> ListSpawnedBuild;  // rooms standing now
    // Reward pickups.
    rs::Ref<rs::GameObject> HPCollectPrefab;
    rs::Ref<rs::GameObject> CoinPrefab;
    rs::Ref<rs::GameObject> MagnetPrefab;
    rs::Ref<rs::GameObject> GemPrefab;
    rs::Ref<rs::GameObject> ItemPrefab;
    rs::Ref<rs::GameObject> HpBar;
    rs::Ref<rs::GameObject> EndWaveUi;  // the banner shown for 2 s when a fight ends
    rs::Ref<RoadMapControl> _RoadMap;
    rs::Ref<rs::GameObject> ExpObject;  // the opening orbs' template
    rs::Ref<rs::GameObject> UiSelectSkill;
    rs::Ref<rs::Text> SkillNumberLeft;
    rs::Ref<rs::GameObject> KeyQueenFx;
    float ArenaHalfSize = 0;  // enemies come in within this distance of the arena's centre; 0: anywhere
    RS_FIELDS(RS_F(SpawnPointUi), RS_F(activeCount), RS_F(_levelGenerate), RS_F(ListActiveEnemy),
              RS_F(TextTimer), RS_F(EnemyCountTxt), RS_F(EnemyCountInt), RS_F(WaveTxt), RS_F(IsEndWave),
              RS_F(elapsedTime), RS_F(startTime), RS_F(timerchange), RS_F(CurrentWave),
              RS_F(TotalEnemyInWave), RS_F(CurrentLevel), RS_F(minutes), RS_F(seconds), RS_F(deltaTime),
              RS_F(SelectedGate), RS_F(SkillSellectNum), RS_F(GateWavePrefab), RS_F(ListRoomIcon),
              RS_F(listGateWay), RS_F(NavFindingObj), RS_F(NavIsReady), RS_F(_CloudNextFx),
              RS_F(HealRoomPrefab), RS_F(BlackMaketRoomPrefab), RS_F(FirstSkillSelectPrefab),
              RS_F(PinokoGamePrefab), RS_F(ListSpawnedBuild), RS_F(HPCollectPrefab), RS_F(CoinPrefab),
              RS_F(MagnetPrefab), RS_F(GemPrefab), RS_F(ItemPrefab), RS_F(HpBar), RS_F(EndWaveUi),
              RS_F(_RoadMap), RS_F(ExpObject), RS_F(UiSelectSkill), RS_F(SkillNumberLeft), RS_F(KeyQueenFx),
              RS_F(ArenaHalfSize))

    // The skill the last ExtractSkill gate promised; none at the start (an offer-pool entry).
    GameSkill* SelectedGameSkill = nullptr;

    // Timeline of a gate entry, in seconds after the tank came in.
    static constexpr float kCloudAt = 1.0f;
    static constexpr float kCloudFor = 2.0f;
    static constexpr float kTankHomeAt = 1.45f;
    static constexpr float kFightOrRoomAt = 2.0f;
    static constexpr float kGatesAfterRoom = 5.0f;
    static constexpr float kGateSpacing = 8.0f;
    static constexpr float kGateDepth = 6.0f;
    static constexpr float kGatesBeyondSkillRoom = 26.0f;
    static constexpr float kGatesBeyondRoom = 14.0f;
    static constexpr int kOpeningOrbs = 20;

    // One step of the campaign path from the row that just ended.
    struct PathStep {
        int wave = 0;  // the row the path continues from (row 1 jumps to 2)
        std::vector<ENextWaveType> gates;
        int setKind = -1;  // the gate set raised for them; -1 none
        bool victory = false;
    };
    static PathStep PathFrom(int endedWave, MyPlayMode mode);
    // "mm:ss" of elapsed game seconds; the minutes wrap after 59:59.
    static std::string ClockText(float elapsed);

    int GetCurrentWave() const { return CurrentWave; }
    bool GetEndWaveStatus() const { return IsEndWave; }
    MyPlayMode Mode() const { return mode_; }
    int ChapterNumber() const { return CurrentLevel + 1; }
    // The gates the last path step raised, for the gate builder.
    const std::vector<ENextWaveType>& NextGates() const { return nextGates_; }

    void SpawnInit();
    void RestartClock();
    void StartNewWaveSpawn();
    void UnitDestroy(Corvex::Unit* unit);
    void EndWave();
    void CheckNextWave();
    void Victory();
    // Counts one opening pick when a skill orb is collected; nothing unless the pick is open.
    void AddFirstSelectSkill();
    bool OpeningPickOpen() const { return pickOpen_; }

    // Gates and rooms.
    void GenerateGateWave(int setKind);
    void EnterGateWave(ENextWaveType kind, GameSkill* skill);
    void DelayDisableGate();
    void DisableGate1(GateWayControl* gate);
    void ControlRoadMap() const;
    void UnSpawnBuilding();
    void HideBuilding(rs::GameObject* room);
    // Where the gate set's gates stand along z: the build point, or beyond the first standing room.
    float GateRowZ(float buildZ) const;

    // Wave-end payments of the gate that led into the fight, and the chapter milestones.
    void PayWaveReward();
    void spawnKeyqueenBoss(int keys);
    void PlayKeyQueenFx();
    // The rescue event's piece list: the profile's when it has one, else the stored one (copied in).
    static std::vector<int> GetListPices(UserData& profile);
    void SpawnBossRewardItem();
    void MarkChapterMilestones();

    // Plans one batch of the current row: its requests fire after their own delays.
    void SpawnBigWave(float delay, int batch);
    // Fires the request after its DelaySpawn.
    void PlanRequest(SpawmInfo request);
    void EnemySpawnFc(const SpawmInfo& request, int count);
    void SpawnUnit(const SpawmInfo& request);
    void AddUnit(Corvex::UnitAI* unit);
    // Enemies a boss summons around the request's position; they are not capped and hold the wave.
    void BossEnemySpawn(const SpawmInfo& request, int count);
    int SpawnedTotal() const { return spawnedTotal_; }

    // The listed enemy nearest the tank; none when the list holds none alive.
    Corvex::UnitAI* GetCloseEnemy() const;
    Corvex::UnitAI* GetRandomEnemy() const;
    // A listed enemy drawn among those nearer the tank than distance; none when there is none.
    Corvex::UnitAI* GetListCloseEnemy(float distance) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the main gun reads of the director, kept apart because the field shares the question's name.
    struct HookLink : Corvex::WaveDirectorHook {
        const SpawnControler* owner = nullptr;
        bool IsEndWave() const override { return owner->IsEndWave; }
    };

    static glm::vec3 TankPosition();
    glm::vec3 InsideArena(glm::vec3 point) const;
    int ChapterFromRequest() const;
    bool CountsKills() const;
    void ShowTotalLeft() const;
    void UpdateClock();
    // Marks the chapter's reward at that index; false (logged) when the record or reward is missing.
    bool MarkChapterReward(UserData& profile, int chapter, size_t reward) const;

    // First frame by mode; the opening pick with P picks and K orbs.
    void StartByMode();
    void StartOpeningPick(int picks, int orbs);
    void EndOpeningPick();
    rs::Routine PlaceOpeningOrb(GameSkill* skill, glm::vec3 position, float delay);
    void SpawnFirstExp() const;
    void PrewarmRewardPools() const;

    // Lines of the avatar bubble: a prefix and a two-digit index, looked up in the current language.
    static std::string ChatTerm(const std::string& prefix, int index);
    static void ShowChat(const std::string& prefix, int count, EtagEmoji face);

    // Calls into parts of the run that other subsystems provide; each does nothing while absent.
    void ShowStoryStep(int storyId);
    void StartOtherModeSpawner();
    void SpawnPineTree();
    void DisableStartBase();
    void ShowBossFloor();
    void ShowChapterFloor();
    void ShowGreenFloor();
    void InitIconEffect();

    rs::Routine ShowEndWaveBanner();
    rs::Routine DelayStoryCheck();
    rs::Routine ShowCloud();
    rs::Routine DelaySetPlayerPos();
    rs::Routine SinkGate(rs::Ref<GateWayControl> gate, float delay);
    rs::Routine DelaySpawnWaveEnemy();
    rs::Routine DelayWaveHealMaket(ENextWaveType kind);
    rs::Routine DelayNextWave();
    rs::Routine DelayWowEmo();
    rs::Routine HideBuildingLater(rs::Ref<rs::GameObject> room);
    rs::Routine EnableNavFinding();
    void StartFight();
    void BuildRoom(ENextWaveType kind);
    rs::GameObject* RaiseRoom(rs::GameObject* prefab);
    void SpawnRewardPickup(rs::GameObject* prefab, int collectValue, bool setValue) const;
    void SpawnCoinPile(int value) const;
    void UnspawnLeftoverGates();

    rs::Routine SpawnEnemyDelay(SpawmInfo request);
    rs::Routine SpawnUnitDelay(SpawmInfo request);
    void ShowMarker(const glm::vec3& position) const;
    void LogCapReached();

    SpawnPosControl _posControl;
    MyPlayMode mode_ = MyPlayMode::NomalMode;  // the run request's, read once: a run keeps its mode
    int spawnedTotal_ = 0;
    HookLink hook_;
    // A boss's summons, as the enemy behaviours ask for them.
    struct SummonLink : BossEnemySpawner {
        SpawnControler* owner = nullptr;
        void BossEnemySpawn(const BossChildRequest& request, int count) override;
    };
    SummonLink summons_;
    std::vector<ENextWaveType> nextGates_;
    bool pickOpen_ = false;
    bool capLogged_ = false;  // this fight has logged a spawn dropped by the cap
    ENextWaveType lastRoomKind_ = ENextWaveType::Gold;
};
