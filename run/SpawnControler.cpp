/*
 * Runs a chapter's fights from the wave table to victory. A started row is cut into batches; each
 * enemy request waits out its delay, shows a marker and becomes a live unit kMarkerLead later. Two
 * counters carry the state: TotalEnemyInWave rises when enemies are planned, EnemyCountInt when
 * they appear, and a counted kill lowers both. When a kill leaves neither above zero, the wave
 * ends and PathFrom names the next gates or the victory. Ending a wave starts no new one; that
 * takes another call to StartNewWaveSpawn or SpawnInit.
 */
#include "run/SpawnControler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/ETaskType.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Analytics.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "run/PlayModeControl.h"
#include "run/WaveBatchPlan.h"

RS_REGISTER_COMPONENT(SpawnControler);

namespace {

// Zero-based row where a run outside NomalMode begins, so rows 0 to 11 are skipped.
constexpr int kChallengeStartRow = 12;

std::vector<ENextWaveType> NormalSet() {
    return {ENextWaveType::RandomSkill, ENextWaveType::ExtractSkill, ENextWaveType::Gold};
}

}  // namespace

void SpawnControler::Awake() {
    // A second director removes itself before it touches the hook or the shared instance, so the
    // first one stays in charge.
    if (_instance && _instance.get() != this) {
        rs::Destroy(gameObject());
        return;
    }
    _instance = this;
    // The owner must be set before the hook is installed, because the hook's IsEndWave() reads
    // through it without a test.
    hook_.owner = this;
    Corvex::HookSlot<Corvex::WaveDirectorHook>::Install(&hook_);
    mode_ = PlayModeControl::Current().mode;
    CurrentWave = Mode() == MyPlayMode::NomalMode ? 0 : kChallengeStartRow;
    CurrentLevel = ChapterFromRequest() - 1;
    if (WaveTxt) {
        WaveTxt->text = "CHAPTER " + std::to_string(ChapterNumber());
    }
}

void SpawnControler::OnDestroy() {
    Corvex::HookSlot<Corvex::WaveDirectorHook>::Uninstall(&hook_);
    // A duplicate destroyed by Awake must not clear the reference to the director that is still
    // running.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void SpawnControler::OnEnable() {
    // Kills are heard only while the component is enabled; a kill missed in between would stay in
    // the counters.
    MyEventManager::EnemyKillEvt.Add(this, &SpawnControler::UnitDestroy);
}

void SpawnControler::OnDisable() {
    MyEventManager::EnemyKillEvt.Remove(this, &SpawnControler::UnitDestroy);
}

// A chapter the tables do not hold (rescue play of an unlocked chapter past them, an old profile)
// plays the last one rather than reading past the tables.
int SpawnControler::ChapterFromRequest() const {
    const int requested = PlayModeControl::Current().level;
    // Without a filled table kChapterCount is the limit, which also keeps the clamp's upper bound
    // from falling below 1. With 20 chapters, a request for 25 plays 20 and a request for 0 plays
    // 1.
    const int chapters = _levelGenerate && !_levelGenerate->AllLevelConfig.empty()
                             ? static_cast<int>(_levelGenerate->AllLevelConfig.size())
                             : kChapterCount;
    const int chapter = std::clamp(requested, 1, chapters);
    if (chapter != requested) {
        rs::DevLog().warn("chapter {} is outside the wave tables; chapter {} is played", requested, chapter);
    }
    return chapter;
}

void SpawnControler::Start() {
    // Restarted here as well, so no mode shows time from before the run.
    RestartClock();
    if (MyUserData::LoadUserData().IsFirstPlay) {
        IsEndWave = true;  // the first-play story calls SpawnInit when it ends
        return;
    }
    // Only NomalMode opens its first row by itself; in the other modes nothing is spawned until
    // SpawnInit or StartNewWaveSpawn is called.
    if (Mode() == MyPlayMode::NomalMode) {
        SpawnInit();
    }
}

void SpawnControler::SpawnInit() {
    IsEndWave = false;
    RestartClock();
    StartNewWaveSpawn();
}

void SpawnControler::RestartClock() {
    startTime = rs::Time::time();
    elapsedTime = 0;
}

// All of the row's enemies are planned at once, so the count to kill holds the whole row from the start.
void SpawnControler::StartNewWaveSpawn() {
    // SpawnBigWave indexes the chapter and the row without a test, so both are checked here first.
    if (!_levelGenerate || static_cast<size_t>(CurrentLevel) >= _levelGenerate->AllLevelConfig.size()) {
        rs::DevLog().error("no wave table for chapter {}", ChapterNumber());
        return;
    }
    const auto& rows = _levelGenerate->AllLevelConfig[static_cast<size_t>(CurrentLevel)].ListWave;
    if (CurrentWave < 0 || static_cast<size_t>(CurrentWave) >= rows.size()) {
        rs::DevLog().error("chapter {} has no row {}", ChapterNumber(), CurrentWave);
        return;
    }
    const ListWave& row = rows[static_cast<size_t>(CurrentWave)];
    // A boss row is a single batch with a delay of 1; its SpawnTime is not read here.
    if (row.IsBossWave) {
        SpawnBigWave(1, 0);
        return;
    }
    // SpawnTime works as a number of batches: 3 gives batches 0, 1 and 2, and 2.5 gives the same
    // three.
    for (int batch = 0; static_cast<float>(batch) < row.SpawnTime; ++batch) {
        SpawnBigWave(WaveBatchPlan::BatchDelay(batch, row), batch);
    }
}

void SpawnControler::SpawnBigWave(float delay, int batch) {
    const ListWave& row = _levelGenerate->AllLevelConfig[static_cast<size_t>(CurrentLevel)]
                              .ListWave[static_cast<size_t>(CurrentWave)];
    // SubWaveCount may be larger than the list of groups, so the smaller number wins. Groups of 5
    // and 3 add 8 to the total per batch, and three such batches plan 24 enemies.
    const int groups = std::min(row.SubWaveCount, static_cast<int>(row._SubWaveItems.size()));
    for (int i = 0; i < groups; ++i) {
        TotalEnemyInWave += row._SubWaveItems[static_cast<size_t>(i)].SpawnNumber;
    }
    ShowTotalLeft();
    for (SpawmInfo& request : WaveBatchPlan::PlanBatch(row, delay, batch, CurrentWave, _posControl)) {
        PlanRequest(std::move(request));
    }
}

void SpawnControler::PlanRequest(SpawmInfo request) {
    StartRoutine(SpawnEnemyDelay(std::move(request)));
}

// The request is taken by value because the coroutine lives on after its caller has returned; a
// reference would dangle once the wait is over.
rs::Routine SpawnControler::SpawnEnemyDelay(SpawmInfo request) {
    co_await rs::WaitForSeconds(request.DelaySpawn);
    EnemySpawnFc(request, 1);
}

// The cap is tested when the request fires, and the enemy comes in later, so a moment above the
// cap is possible.
void SpawnControler::EnemySpawnFc(const SpawmInfo& request, int count) {
    // Behind the x2Boss gate a request brings two units whatever count was passed. The plan
    // counted one of them, so the total grows by one and the wave waits for both.
    if (SelectedGate == static_cast<int>(ENextWaveType::x2Boss)) {
        rs::DevLog().info("vao x2 boss");
        ++TotalEnemyInWave;
        count = 2;
    }
    const glm::vec3 tank = TankPosition();
    for (int unit = 0; unit < count; ++unit) {
        SpawmInfo placed = request;
        // The planned position is an offset from where the tank stands when the request fires.
        // With the tank at z 10, the first unit is shifted by 10 in z and the second by -14.
        placed._Pos =
            request._Pos + glm::vec3(tank.x, 0.0f, tank.z - kSecondBossShift * static_cast<float>(unit));
        // With 90 alive a unit still gets through, with 91 it does not. activeCount grows only in
        // AddUnit, after the marker time, so both units of a pair are judged by the same number.
        if (activeCount <= kEnemyCap) {
            StartRoutine(SpawnUnitDelay(placed));
            ShowMarker(placed._Pos);
            continue;
        }
        rs::DevLog().info("full Enemy -- not spawn");
        --EnemyCountInt;
        // A dropped enemy can never be killed, so it has to leave the total; otherwise the wave
        // would wait for it forever.
        --TotalEnemyInWave;
        if (EnemyCountTxt) {
            EnemyCountTxt->gameObject()->SetActive(false);
        }
    }
}

void SpawnControler::ShowMarker(const glm::vec3& position) const {
    if (SpawnPointUi) {
        ObjectPoolManager::Spawn(SpawnPointUi.get(), position, glm::quat(1, 0, 0, 0));
    }
}

rs::Routine SpawnControler::SpawnUnitDelay(SpawmInfo request) {
    co_await rs::WaitForSeconds(kMarkerLead);
    SpawnUnit(request);
}

void SpawnControler::SpawnUnit(const SpawmInfo& request) {
    rs::GameObject* object =
        request._unitPrefab
            ? ObjectPoolManager::Spawn(request._unitPrefab.get(), request._Pos, glm::quat(1, 0, 0, 0))
            : nullptr;
    Corvex::UnitAI* unit = object != nullptr ? object->GetComponent<Corvex::UnitAI>() : nullptr;
    if (unit == nullptr) {
        rs::DevLog().error("a spawn request names no enemy template");
        return;
    }
    object->SetLayer(Corvex::Arx::GetLayerAIUnit());
    if (unit->isBoss) {
        MyEventManager::OnBossSpawn(unit);
    }
    unit->ResetSpawn();
    unit->resetStop();
    unit->target = Corvex::GameControl::GetPlayer();
    // Hit points and damage are written on each spawn, so a reused object does not keep those of
    // an earlier request. Equal minimum and maximum make the damage a fixed value.
    unit->OverrideHitPoint(request.Hp, Corvex::Unit::_OverrideMode::Replace);
    unit->attackStats.damageMin = request.Damage;
    unit->attackStats.damageMax = request.Damage;
    if (unit->enableContactAttack) {
        unit->contactAttackStats.damageMin = request.Damage;
        unit->contactAttackStats.damageMax = request.Damage;
    }
    // Must follow the override, so that the unit starts with the full value the override left.
    unit->hitPoint = unit->hitPointFull;
    if (unit->agent != nullptr) {
        unit->agent->Warp(request._Pos);
    }
    AddUnit(unit);
}

// From here the unit counts as alive and can be found by the targeting queries. TotalEnemyInWave
// is left alone, since it took the unit in when it was planned.
void SpawnControler::AddUnit(Corvex::UnitAI* unit) {
    ListActiveEnemy.emplace_back(unit);
    ++EnemyCountInt;
    ShowTotalLeft();
    ++activeCount;
    ++spawnedTotal_;
}

void SpawnControler::BossEnemySpawn(const SpawmInfo& request, int count) {
    for (int i = 0; i < count; ++i) {
        SpawmInfo summoned;
        summoned._unitPrefab = request._unitPrefab;
        summoned.Hp = request.Hp;
        summoned.Damage = request.Damage;
        // The request's position is used as it is, without the tank offset that EnemySpawnFc adds.
        summoned._Pos = _posControl.RandomCircleEnemy(5.0f, request._Pos);
        // Counted before the marker time, so the wave stays open if the boss dies meanwhile: a
        // last boss with 4 summons makes 5, and its death leaves 4.
        ++TotalEnemyInWave;
        ShowTotalLeft();
        StartRoutine(SpawnUnitDelay(summoned));
        ShowMarker(summoned._Pos);
    }
}

// In the modes not named here a kill changes no counter, so it cannot end a wave.
bool SpawnControler::CountsKills() const {
    const MyPlayMode mode = Mode();
    return mode == MyPlayMode::NomalMode || mode == MyPlayMode::Challenge1Mode ||
           mode == MyPlayMode::Challenge2Mode;
}

void SpawnControler::UnitDestroy(Corvex::Unit* unit) {
    if (!CountsKills() || unit == nullptr) {
        return;
    }
    // A killed unit without a UnitAI was never added by the director and must not lower the
    // counts.
    Corvex::UnitAI* enemy = unit->GetUnitAI();
    if (enemy == nullptr) {
        return;
    }
    std::erase_if(ListActiveEnemy, [enemy](const auto& entry) { return entry.get() == enemy; });
    --activeCount;
    --EnemyCountInt;
    --TotalEnemyInWave;
    ShowTotalLeft();
    // Both counters are needed: between two batches EnemyCountInt can be 0 while TotalEnemyInWave
    // still holds, say, 6 enemies that have yet to appear.
    if (EnemyCountInt <= 0 && TotalEnemyInWave <= 0) {
        ListActiveEnemy.clear();
        EndWave();
    }
}

void SpawnControler::ShowTotalLeft() const {
    if (!EnemyCountTxt) {
        return;
    }
    EnemyCountTxt->text = "Total Left: " + std::to_string(TotalEnemyInWave);
    // A total of 21 hides the label and 20 shows it.
    EnemyCountTxt->gameObject()->SetActive(TotalEnemyInWave <= kTotalLeftShownFrom);
}

// The event goes out before IsEndWave is set and before the path step, so a listener called during
// it still reads the ended row and the previous gates.
void SpawnControler::EndWave() {
    MyEventManager::OnEndWave();
    IsEndWave = true;
    CheckNextWave();
}

// A lookup that changes no state. The row number stays as it is except after row 1, which
// continues from row 2; moving on to the row to be fought is left to the caller's side. A row
// without a case gives no gates and no victory.
SpawnControler::PathStep SpawnControler::PathFrom(int endedWave, MyPlayMode mode) {
    PathStep step;
    step.wave = endedWave;
    switch (endedWave) {
        case 0:
        case 8:
            step.gates = {ENextWaveType::x3Skill};
            break;
        case 1:
            step.wave = 2;
            step.gates = NormalSet();
            break;
        case 2:
        case 3:
        case 6:
        case 7:
        case 9:
        case 12:
        case 13:
        case 15:
            step.gates = NormalSet();
            break;
        case 4:
            step.gates = {ENextWaveType::Boss};
            break;
        case 5:
        case 11:
            step.gates = {ENextWaveType::plinko};
            break;
        case 10:
        case 16:
            step.gates = {ENextWaveType::Boss, ENextWaveType::x2Boss};
            break;
        case 14:
            // Row 14 is the one step that depends on the mode.
            step.gates = {mode == MyPlayMode::NomalMode ? ENextWaveType::BlackMarket : ENextWaveType::plinko};
            break;
        case kLastRow:
            step.victory = true;
            break;
        default:
            break;
    }
    return step;
}

void SpawnControler::CheckNextWave() {
    const PathStep step = PathFrom(CurrentWave, Mode());
    CurrentWave = step.wave;
    // Replaced even by an empty list, so no gates are left over once the last row has ended.
    nextGates_ = step.gates;
    if (step.victory) {
        Victory();
    }
}

// Changes only the profile passed in, which Victory then saves. The reward marked is the third,
// hence the test for three entries; a missing record does not stop the chapter unlock.
void SpawnControler::MarkChapterReward(UserData& profile, int chapter) const {
    const auto record =
        std::find_if(profile.listChapter.begin(), profile.listChapter.end(),
                     [chapter](const ChapterInfo& info) { return info.chapterID == chapter; });
    if (record == profile.listChapter.end() || record->ListReward.size() < 3) {
        rs::DevLog().warn("chapter {} has no record with three rewards; no reward is marked", chapter);
        return;
    }
    record->ListReward[2].isAvaliable = true;
}

void SpawnControler::Victory() {
    const int chapter = ChapterNumber();
    rs::DevLog().info("VicToryyyyyyyyyyyyyyyyyyyyyy");
    rs::Analytics::LogEvent("Victory", "Victory", "LvNum: Level_" + std::to_string(chapter));
    UserData profile = MyUserData::LoadUserData();
    // Only a NomalMode win of the newest unlocked chapter touches the profile. Winning an older
    // chapter again is still logged and announced.
    if (Mode() == MyPlayMode::NomalMode && chapter == profile.LastUnlockChapter) {
        MarkChapterReward(profile, chapter);
        // The last chapter has nothing after it to unlock.
        if (profile.LastUnlockChapter < kChapterCount) {
            // previous holds the number before the step: winning chapter 5 leaves previous at 5
            // and LastUnlockChapter at 6, which logs UnlockLv6.
            const int previous = profile.LastUnlockChapter++;
            if (previous == 5) {
                rs::Analytics::LogEvent("UnlockLv6", "UnlockLv6", "Lv: 6");
            }
            if (profile.LastUnlockChapter == 2) {
                rs::Analytics::LogEvent("UnlockLv2", "UnlockLv2", "Lv: 2");
            }
            rs::Analytics::LogEvent("UnlockLevel", "LevelUnlock",
                                    "Lv: " + std::to_string(profile.LastUnlockChapter));
            profile.NewUnlockChapter = true;
            if (PlayModeControl* request = PlayModeControl::_instance.get()) {
                request->IsUnlockNewChapter = true;
            }
        }
        // profile is a local copy, so the reward and the unlock are lost without this save. It
        // also runs for the last chapter, where the chapter number stays the same.
        MyUserData::SaveUsetData(profile);
        MyUserData::SetTaskExp(ETaskType::chapterGoal, profile.LastUnlockChapter);
    }
    // Announced in each mode and after the save, so a listener that loads the profile can find the
    // new chapter.
    MyEventManager::OnWinLose(true);
}

std::string SpawnControler::ClockText(float elapsed) {
    // Negative time counts as 0. For 3725 seconds the minutes are 62 % 60 = 2 and the seconds 5,
    // which gives "02:05".
    const auto whole = static_cast<long>(std::floor(std::max(elapsed, 0.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
    return text;
}

void SpawnControler::Update() {
    UpdateClock();
}

void SpawnControler::UpdateClock() {
    elapsedTime = rs::Time::time() - startTime;
    const auto whole = static_cast<long>(std::floor(std::max(elapsedTime, 0.0f)));
    minutes = static_cast<int>((whole / 60) % 60);
    seconds = static_cast<int>(whole % 60);
    const std::string text = ClockText(elapsedTime);
    // The label is written only when the text differs from the last one shown. The frame after a
    // write just clears timerchange, so a new text arriving in that frame is shown one frame
    // later.
    if (text != deltaTime && !timerchange) {
        deltaTime = text;
        if (TextTimer) {
            TextTimer->text = text;
        } else {
            rs::DevLog().info("Chua co gan text");
        }
        timerchange = true;
    } else {
        timerchange = false;
    }
}

// The arena origin stands in for a tank that is gone.
glm::vec3 SpawnControler::TankPosition() {
    const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    return tank != nullptr ? tank->transform()->position() : glm::vec3(0.0f);
}

Corvex::UnitAI* SpawnControler::GetCloseEnemy() const {
    const glm::vec3 tank = TankPosition();
    Corvex::UnitAI* closest = nullptr;
    // Also a distance limit: an enemy 9999 or more away is not returned, even if it is the only
    // one.
    float best = 9999;
    for (const auto& entry : ListActiveEnemy) {
        Corvex::UnitAI* enemy = entry.get();
        if (enemy == nullptr) {
            rs::DevLog().warn("Unit Ai in list == nullllll!!!");
            continue;
        }
        const float distance = glm::distance(enemy->transform()->position(), tank);
        if (distance < best) {
            best = distance;
            closest = enemy;
        }
    }
    return closest;
}

// Gives null for an empty list, and also when the drawn entry no longer refers to a unit.
Corvex::UnitAI* SpawnControler::GetRandomEnemy() const {
    const auto* entry = rs::Random::Element(ListActiveEnemy);
    return entry != nullptr ? entry->get() : nullptr;
}

Corvex::UnitAI* SpawnControler::GetListCloseEnemy(float distance) const {
    const glm::vec3 tank = TankPosition();
    std::vector<Corvex::UnitAI*> near;
    for (const auto& entry : ListActiveEnemy) {
        Corvex::UnitAI* enemy = entry.get();
        // The limit itself is excluded: with a distance of 10, an enemy exactly 10 away is not
        // drawn.
        if (enemy != nullptr && glm::distance(enemy->transform()->position(), tank) < distance) {
            near.push_back(enemy);
        }
    }
    Corvex::UnitAI* const* picked = rs::Random::Element(near);
    return picked != nullptr ? *picked : nullptr;
}
