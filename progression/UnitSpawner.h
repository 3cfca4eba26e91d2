/*
 * Declares the spawner's settings, its running counters and the calls that drive it. spawnMode
 * decides which settings matter: waveList or the generator's numbers for waves, and the cooldown,
 * activeLimit and limit fields for free form. Units are added and reported through the
 * UnitSpawnerHook overrides, while the private routines do the timed work.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/framework/ArxArea.h"
#include "core/framework/Unit.h"
#include "core/framework/hooks/UnitSpawnerHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "progression/Wave.h"

namespace Corvex {

class UnitAI;

// A scene-placed enemy spawner: listed or endlessly generated waves that pay credits and score as
// they are cleared, or a free-form trickle up to a count, a time or forever. It reports itself
// cleared to the battle state when it is done or disabled.
class UnitSpawner : public rs::Component, public UnitSpawnerHook {
    RS_COMPONENT(UnitSpawner, rs::Component)
public:
    enum class _SpawnMode { WaveBased = 0, FreeForm = 1 };
    enum class _SpawnLimitType { Count = 0, Timed = 1, None = 2 };

    _SpawnMode spawnMode = _SpawnMode::WaveBased;
    bool spawnUponStart = true;
    bool spawnStarted = false;
    float startDelay = 1;
    std::vector<rs::Ref<ArxArea>> spawnAreaList;
    bool randomRotation = true;
    std::vector<rs::Ref<Unit>> spawnUnitList;
    bool overrideHitPoint = false;
    Unit::_OverrideMode overrideHPMode = Unit::_OverrideMode::Multiply;
    float startingHitPoint = 25;
    float hitPointIncrement = 5;
    float hitPointTimeStep = 30;
    // Working value: taken from startingHitPoint when the override is on, then raised by
    // hitPointIncrement for each later wave or, in free form, every hitPointTimeStep seconds.
    float spawnHP = 0;
    // Stays -1 until the first wave; NextWave adds one before using it as an index.
    int currentWaveIDX = -1;
    bool endlessWave = false;
    std::vector<Wave> waveList;
    float delayBetweenWave = 3;
    // Applies to generated waves; a value below 1 acts as 1.
    int maxSubWaveCount = 3;
    int unitCount = 8;
    // Added once per wave index: the defaults give 8, 12, then 16 units.
    int unitCountInc = 4;
    // Holds the current endless wave and is replaced by each NextWave.
    Wave waveE;
    int startingCredit = 10;
    int creditIncrement = 10;
    int startingScore = 10;
    int scoreIncrement = 10;
    float spawnCD = 1.5f;
    // Free form pauses while activeCount is at or above this number.
    int activeLimit = 10;
    int limitSpawnCount = 20;
    int limitSpawnTime = 20;
    // Read in free form only, where it selects limitSpawnCount, limitSpawnTime or no limit.
    _SpawnLimitType limitType = _SpawnLimitType::Timed;
    int activeCount = 0;
    // Never lowered, so it totals the units added, split ones included, and also numbers the
    // spawned units' names.
    int spawnCount = 0;
    bool freeformTimeOut = false;
    RS_FIELDS(RS_F(spawnMode), RS_F(spawnUponStart), RS_F(spawnStarted), RS_F(startDelay),
              RS_F(spawnAreaList), RS_F(randomRotation), RS_F(spawnUnitList), RS_F(overrideHitPoint),
              RS_F(overrideHPMode), RS_F(startingHitPoint), RS_F(hitPointIncrement), RS_F(hitPointTimeStep),
              RS_F(spawnHP), RS_F(currentWaveIDX), RS_F(endlessWave), RS_F(waveList), RS_F(delayBetweenWave),
              RS_F(maxSubWaveCount), RS_F(unitCount), RS_F(unitCountInc), RS_F(waveE), RS_F(startingCredit),
              RS_F(creditIncrement), RS_F(startingScore), RS_F(scoreIncrement), RS_F(spawnCD),
              RS_F(activeLimit), RS_F(limitSpawnCount), RS_F(limitSpawnTime), RS_F(limitType),
              RS_F(activeCount), RS_F(spawnCount), RS_F(freeformTimeOut))

    void StartSpawn();
    void Cleared();
    bool IsSpawnCompleted() const;
    void AddUnit(Unit* unit) override;
    void AddUnitToWave(Unit* unit) override;
    void UnitCleared(int waveID) override;
    UnitAI* SpawnUnit(Unit* unitTemplate, const glm::vec3& position, const glm::quat& rotation,
                      const std::string& unitName);
    Wave GenerateWave(int waveIDX);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    bool UsesUnitList() const { return spawnMode == _SpawnMode::FreeForm || endlessWave; }
    void Prewarm();
    void NextWave(float delay);
    Wave* WaveOf(int waveID);
    ArxArea* RandomArea() const;
    glm::quat Heading(const ArxArea& area) const;
    rs::Routine FirstFrame();
    rs::Routine WaveRoutine(Wave* wave, float delay);
    rs::Routine SubWaveRoutine(Wave* wave, int groupIndex);
    rs::Routine FreeFormRoutine();
    rs::Routine LimitTimer();
    rs::Routine HitPointGrowth();
    bool FreeFormStops() const;

    // Entries stay after a unit is destroyed, because a reused unit still has the callback.
    std::unordered_set<const Unit*> called_;  // units that carry this spawner's destroy callback
    std::unordered_set<const Unit*> active_;  // units counted in activeCount
    bool reportedCleared_ = false;
};

}  // namespace Corvex
