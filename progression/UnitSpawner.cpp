/*
 * Spawns pooled enemy units in waves or as a free-form trickle and counts them until the work is
 * done. Awake tidies the lists, and the routine begun in Start fills the pools, registers the
 * spawner and may call StartSpawn. For waves, NextWave starts a WaveRoutine, which starts one
 * SubWaveRoutine per group; UnitCleared then leads on to the next wave. Free form runs a single
 * loop paced by activeCount and the chosen limit. Both go through SpawnUnit and AddUnit, and a
 * finished run ends in Cleared.
 */
#include "progression/UnitSpawner.h"

#include <algorithm>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "progression/UnitSpawnerTracker.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UnitSpawner);

namespace {

// A whole-number draw with the upper bound excluded; equal bounds give that bound.
int Draw(int lowest, int excludedTop) {
    return excludedTop <= lowest ? lowest : rs::Random::Range(lowest, excludedTop);
}

}  // namespace

void UnitSpawner::Awake() {
    // The ID equals the index in waveList; WaveOf relies on this when a unit reports its wave.
    for (size_t i = 0; i < waveList.size(); ++i) {
        waveList[i].waveID = static_cast<int>(i);
    }
    // Empty references go first, because later code dereferences drawn areas and units without a
    // test.
    std::erase_if(spawnAreaList, [](const rs::Ref<ArxArea>& area) { return !area; });
    std::erase_if(spawnUnitList, [](const rs::Ref<Unit>& unit) { return !unit; });
    // This guarantees at least one area, which RandomArea and SubWaveRoutine need, as they index
    // the list unchecked.
    if (spawnAreaList.empty()) {
        ArxArea* own = GetComponent<ArxArea>();
        spawnAreaList.emplace_back(own ? own : gameObject()->AddComponent<ArxArea>());
    }
    if (UsesUnitList() && spawnUnitList.empty()) {
        rs::DevLog().warn("No unit has been specified for unit spawner");
    }
}

void UnitSpawner::Start() {
    StartRoutine(FirstFrame());
}

rs::Routine UnitSpawner::FirstFrame() {
    Prewarm();
    UnitSpawnerTracker::AddSpawner(this);
    // Must come before StartSpawn, whose routines raise spawnHP and pass it to OverrideHitPoint.
    if (overrideHitPoint) {
        spawnHP = startingHitPoint;
    }
    if (spawnUponStart) {
        StartSpawn();
    }
    co_return;
}

void UnitSpawner::Prewarm() {
    constexpr int kPerTemplate = 5;
    // Free form and endless waves draw from spawnUnitList, listed waves from their groups. A group
    // without a prefab gets a warning here and later spawns nothing.
    if (UsesUnitList()) {
        for (const rs::Ref<Unit>& unit : spawnUnitList) {
            ObjectPoolManager::New(unit->gameObject(), kPerTemplate);
        }
        return;
    }
    for (size_t w = 0; w < waveList.size(); ++w) {
        for (size_t g = 0; g < waveList[w].subWaveList.size(); ++g) {
            if (Unit* unit = waveList[w].subWaveList[g].unitPrefab.get()) {
                ObjectPoolManager::New(unit->gameObject(), kPerTemplate);
            } else {
                rs::DevLog().warn("unit prefab for wave-{}, subwave-{} is unspecified", w, g);
            }
        }
    }
}

void UnitSpawner::OnDisable() {
    Cleared();
}

void UnitSpawner::StartSpawn() {
    // A call on an inactive object leaves spawnStarted unset, so a later call can still start the
    // spawner.
    if (!gameObject()->activeInHierarchy() || spawnStarted) {
        return;
    }
    spawnStarted = true;
    if (spawnMode == _SpawnMode::FreeForm) {
        StartRoutine(FreeFormRoutine());
    } else {
        NextWave(startDelay);
    }
}

void UnitSpawner::NextWave(float delay) {
    // The one waveE is overwritten while routines hold pointers to it. That works because
    // UnitCleared asks for the next wave only after the groups of the current one have finished.
    if (endlessWave) {
        currentWaveIDX += 1;
        waveE = GenerateWave(currentWaveIDX);
        StartRoutine(WaveRoutine(&waveE, delay));
        return;
    }
    // With three waves, index 1 moves on to 2, and at 2 the test 3 < 3 fails, so the spawner is
    // cleared. An empty list is cleared on the first call.
    if (currentWaveIDX + 1 < static_cast<int>(waveList.size())) {
        currentWaveIDX += 1;
        // The routine keeps this pointer across its waits, so waveList must not be resized while a
        // wave runs.
        StartRoutine(WaveRoutine(&waveList[static_cast<size_t>(currentWaveIDX)], delay));
        return;
    }
    rs::DevLog().info("{} - all waves cleared", gameObject()->name());
    Cleared();
}

// Reported once: a spawner done by itself is not reported again when its object is disabled.
void UnitSpawner::Cleared() {
    UnitSpawnerTracker::RemoveSpawner(this);
    if (reportedCleared_) {
        return;
    }
    reportedCleared_ = true;
    GameControl::UnitSpawnerCleared(this);
}

// Tells whether spawning is over, not whether the units are gone. An empty waveList counts as
// completed, since all_of is true for an empty range.
bool UnitSpawner::IsSpawnCompleted() const {
    if (spawnMode == _SpawnMode::FreeForm) {
        switch (limitType) {
            case _SpawnLimitType::Timed:
                return freeformTimeOut;
            case _SpawnLimitType::Count:
                return spawnCount >= limitSpawnCount;
            case _SpawnLimitType::None:
                return false;
        }
    }
    if (endlessWave) {
        return false;
    }
    return std::all_of(waveList.begin(), waveList.end(), [](const Wave& wave) { return wave.spawned; });
}

ArxArea* UnitSpawner::RandomArea() const {
    return spawnAreaList[static_cast<size_t>(Draw(0, static_cast<int>(spawnAreaList.size())))].get();
}

glm::quat UnitSpawner::Heading(const ArxArea& area) const {
    if (!randomRotation) {
        return area.GetRotation();
    }
    const float degrees = static_cast<float>(rs::Random::Range(0, 360));
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// ---- Waves ------------------------------------------------------------------------------------

Wave UnitSpawner::GenerateWave(int waveIDX) {
    Wave wave;
    wave.waveID = waveIDX;
    wave.subWaveList.clear();
    wave.spawnArea = RandomArea();
    // With the defaults, wave index 3 pays 10 + 3 * 10 = 40 credits and the same score.
    wave.creditGain = startingCredit + waveIDX * creditIncrement;
    wave.scoreGain = startingScore + waveIDX * scoreIncrement;

    // The possible group count grows with the index, up to maxSubWaveCount and the number of
    // listed units. Indexes 0 to 2 give one group, as Draw(1, 2) can only return 1; index 5 draws
    // 1 to 4, and the default maximum cuts 4 to 3.
    int groups = Draw(1, waveIDX);
    groups = std::clamp(groups, 1, std::max(1, maxSubWaveCount));
    groups = std::clamp(groups, 1, std::max(1, static_cast<int>(spawnUnitList.size())));

    std::vector<int> counts(static_cast<size_t>(groups), 1);
    // Each group already has one unit; the rest is dealt round in random batches. Index 3 with 2
    // groups leaves 8 + 3 * 4 - 2 = 18. Draw returns at least 1 and never more than what remains,
    // so the loop ends at exactly zero.
    int remaining = unitCount + waveIDX * unitCountInc - groups;
    for (size_t g = 0; remaining > 0; g = (g + 1) % counts.size()) {
        const int batch = Draw(1, remaining);
        counts[g] += batch;
        remaining -= batch;
    }

    std::vector<rs::Ref<Unit>> unused = spawnUnitList;
    for (int g = 0; g < groups; ++g) {
        SubWave group;
        group.count = counts[static_cast<size_t>(g)];
        // Picked entries leave the copy, so no entry of spawnUnitList serves two groups of one
        // wave.
        if (!unused.empty()) {
            const size_t pick = static_cast<size_t>(Draw(0, static_cast<int>(unused.size())));
            group.unitPrefab = unused[pick];
            unused.erase(unused.begin() + static_cast<long>(pick));
        }
        group.startDelay = 0.5f;
        group.interval = rs::Random::Range(1.0f, 2.0f);
        group.spawnArea = RandomArea();
        wave.subWaveList.push_back(group);
    }
    return wave;
}

rs::Routine UnitSpawner::WaveRoutine(Wave* wave, float delay) {
    co_await rs::WaitForSeconds{delay};
    rs::DevLog().info("{} - start spawning wave {}", gameObject()->name(), currentWaveIDX);
    // The first wave keeps the starting value. With the override on and default numbers, index 2
    // has 25 + 2 * 5 = 35.
    if (currentWaveIDX > 0) {
        spawnHP += hitPointIncrement;
    }
    if (wave->subWaveList.empty()) {
        rs::DevLog().warn("Trying to spawn an empty wave");
    }
    wave->subWaveSpawned = 0;
    for (size_t g = 0; g < wave->subWaveList.size(); ++g) {
        StartRoutine(SubWaveRoutine(wave, static_cast<int>(g)));
    }
    while (wave->subWaveSpawned < static_cast<int>(wave->subWaveList.size())) {
        co_await rs::NextFrame();
    }
    wave->spawned = true;
    rs::DevLog().info("{} - wave {} spawned complete", gameObject()->name(), currentWaveIDX);
}

rs::Routine UnitSpawner::SubWaveRoutine(Wave* wave, int groupIndex) {
    const SubWave group = wave->subWaveList[static_cast<size_t>(groupIndex)];
    ArxArea* area = group.spawnArea ? group.spawnArea.get() : spawnAreaList.front().get();
    co_await rs::WaitForSeconds{group.startDelay};
    Unit* unitTemplate = group.unitPrefab.get();
    for (int i = 0; unitTemplate && i < group.count; ++i) {
        // The interval lies between units, not before the first: three units 2 seconds apart come
        // 0, 2 and 4 seconds after the start delay.
        if (i > 0) {
            co_await rs::WaitForSeconds{group.interval};
        }
        const glm::quat rotation = Heading(*area);
        const glm::vec3 position = area->GetPosition();
        UnitAI* unit = SpawnUnit(unitTemplate, position, rotation,
                                 unitTemplate->gameObject()->name() + "_" + std::to_string(spawnCount));
        // Only a unit that was really spawned is counted, because UnitCleared takes one off per
        // report.
        if (unit) {
            unit->SetWaveID(this, wave->waveID);
            wave->activeUnitCount += 1;
        }
    }
    // Counted even if the group spawned nothing; otherwise WaveRoutine would wait forever.
    wave->subWaveSpawned += 1;
}

Wave* UnitSpawner::WaveOf(int waveID) {
    if (endlessWave) {
        return &waveE;
    }
    return waveID >= 0 && waveID < static_cast<int>(waveList.size()) ? &waveList[static_cast<size_t>(waveID)]
                                                                     : nullptr;
}

void UnitSpawner::UnitCleared(int waveID) {
    Wave* wave = WaveOf(waveID);
    if (!wave) {
        return;
    }
    wave->activeUnitCount -= 1;
    // A count of zero while groups are still spawning does not end the wave, since more units may
    // follow.
    if (!wave->spawned || wave->activeUnitCount != 0) {
        return;
    }
    wave->Completed();
    NextWave(delayBetweenWave);
    rs::DevLog().info("{} - wave {} cleared\n", gameObject()->name(), currentWaveIDX - 1);
}

// ---- Units ------------------------------------------------------------------------------------

UnitAI* UnitSpawner::SpawnUnit(Unit* unitTemplate, const glm::vec3& position, const glm::quat& rotation,
                               const std::string& unitName) {
    rs::GameObject* object = ObjectPoolManager::Spawn(unitTemplate->gameObject(), position, rotation, -1);
    UnitAI* unit = object ? object->GetComponent<UnitAI>() : nullptr;
    if (!unit) {
        return nullptr;
    }
    object->SetLayer(Arx::GetLayerAIUnit());
    object->SetName(unitName);
    // A pooled unit comes back with its last life's state: it starts again from its template's.
    unit->ResetSpawn();
    // Set before OverrideHitPoint, so the override starts from the template's value and not from
    // one changed in an earlier life.
    unit->hitPointFull = unitTemplate->hitPointFull;
    unit->hitPoint = unitTemplate->hitPointFull;
    // Units split off this one report to this spawner; a wave group sets its wave afterwards.
    unit->SetWaveID(this, -1);
    unit->target = GameControl::GetPlayer();
    if (overrideHitPoint) {
        unit->OverrideHitPoint(spawnHP, overrideHPMode);
    }
    AddUnit(unit);
    return unit;
}

void UnitSpawner::AddUnit(Unit* unit) {
    if (!unit) {
        return;
    }
    // A pooled unit keeps its callbacks across reuse, so it is given this spawner's only once.
    if (called_.insert(unit).second) {
        // The callback can outlive this spawner, hence the Ref and its test. A unit no longer in
        // active_ erases nothing, so activeCount drops once per counted unit.
        const rs::Ref<UnitSpawner> self(this);
        unit->SetDestroyCallback([self, unit] {
            if (UnitSpawner* owner = self.get(); owner && owner->active_.erase(unit) > 0) {
                owner->activeCount -= 1;
            }
        });
    }
    active_.insert(unit);
    activeCount += 1;
    spawnCount += 1;
}

void UnitSpawner::AddUnitToWave(Unit* unit) {
    // The unit's waveID must be set beforehand. Raising the count keeps the wave open until this
    // unit has reported as well.
    if (Wave* wave = unit ? WaveOf(unit->waveID) : nullptr) {
        wave->activeUnitCount += 1;
    }
    AddUnit(unit);
}

// ---- Free form --------------------------------------------------------------------------------

bool UnitSpawner::FreeFormStops() const {
    // With the limit type None both parts are false, so the free-form loop does not stop by
    // itself.
    return (limitType == _SpawnLimitType::Timed && freeformTimeOut) ||
           (limitType == _SpawnLimitType::Count && spawnCount >= limitSpawnCount);
}

rs::Routine UnitSpawner::LimitTimer() {
    co_await rs::WaitForSeconds{static_cast<float>(limitSpawnTime)};
    freeformTimeOut = true;
}

rs::Routine UnitSpawner::HitPointGrowth() {
    while (true) {
        co_await rs::WaitForSeconds{hitPointTimeStep};
        spawnHP += hitPointIncrement;
    }
}

rs::Routine UnitSpawner::FreeFormRoutine() {
    co_await rs::WaitForSeconds{startDelay};
    // The timer starts after startDelay, so the delay uses up none of the allowed time.
    if (limitType == _SpawnLimitType::Timed) {
        StartRoutine(LimitTimer());
    }
    if (overrideHitPoint) {
        StartRoutine(HitPointGrowth());
    }
    while (spawnUnitList.empty()) {
        co_await rs::NextFrame();
    }
    // Split units are counted too, so the waits and stops compare at or above their limits.
    while (!FreeFormStops()) {
        while (activeCount >= activeLimit) {
            co_await rs::NextFrame();
        }
        // Checked again because time may run out, or split units may reach the count, during the
        // wait above.
        if (FreeFormStops()) {
            break;
        }
        ArxArea* area = RandomArea();
        const glm::vec3 position = area->GetPosition();
        const glm::quat rotation = Heading(*area);
        Unit* unitTemplate =
            spawnUnitList[static_cast<size_t>(Draw(0, static_cast<int>(spawnUnitList.size())))].get();
        SpawnUnit(unitTemplate, position, rotation,
                  unitTemplate->gameObject()->name() + "_" + std::to_string(spawnCount));
        if (FreeFormStops()) {
            break;
        }
        co_await rs::WaitForSeconds{spawnCD};
    }
    // The report waits until the counted units are gone, not just until the last one has been
    // spawned.
    while (activeCount > 0) {
        co_await rs::NextFrame();
    }
    rs::DevLog().info("{} (UnitSpawner) is cleared", gameObject()->name());
    Cleared();
}

}  // namespace Corvex
