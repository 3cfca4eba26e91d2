#pragma once

#include <string>
#include <vector>

#include "core/framework/UnitAI.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "run/ENextWaveType.h"
#include "run/LevelGenerate.h"
#include "run/MyPlayMode.h"
#include "run/SpawmInfo.h"
#include "run/SpawnPosControl.h"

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
    RS_FIELDS(RS_F(SpawnPointUi), RS_F(activeCount), RS_F(_levelGenerate), RS_F(ListActiveEnemy),
              RS_F(TextTimer), RS_F(EnemyCountTxt), RS_F(EnemyCountInt), RS_F(WaveTxt), RS_F(IsEndWave),
              RS_F(elapsedTime), RS_F(startTime), RS_F(timerchange), RS_F(CurrentWave),
              RS_F(TotalEnemyInWave), RS_F(CurrentLevel), RS_F(minutes), RS_F(seconds), RS_F(deltaTime),
              RS_F(SelectedGate), RS_F(SkillSellectNum))

    // One step of the campaign path from the row that just ended.
    struct PathStep {
        int wave = 0;  // the row the path continues from (row 1 jumps to 2)
        std::vector<ENextWaveType> gates;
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
    int ChapterFromRequest() const;
    bool CountsKills() const;
    void ShowTotalLeft() const;
    void UpdateClock();
    void MarkChapterReward(struct UserData& profile, int chapter) const;

    rs::Routine SpawnEnemyDelay(SpawmInfo request);
    rs::Routine SpawnUnitDelay(SpawmInfo request);
    void ShowMarker(const glm::vec3& position) const;

    SpawnPosControl _posControl;
    MyPlayMode mode_ = MyPlayMode::NomalMode;  // the run request's, read once: a run keeps its mode
    int spawnedTotal_ = 0;
    HookLink hook_;
    std::vector<ENextWaveType> nextGates_;
};
