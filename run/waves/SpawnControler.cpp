/*
 * Runs a fight from its first row to victory. StartNewWaveSpawn plans a row in batches; each
 * request waits out its delay, shows a marker and then brings in a pooled enemy. Kill events reach
 * UnitDestroy, which lowers the counters and calls EndWave once nothing is left, and CheckNextWave
 * then picks the gates that follow. TotalEnemyInWave includes enemies still to come, while
 * activeCount and EnemyCountInt rise only when one arrives, so a new way to spawn or remove
 * enemies has to update all three.
 */
#include "run/waves/SpawnControler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/ETaskType.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/CollectibleItem.h"
#include "run/EmojiBubble.h"
#include "run/bosses/BossHpControl.h"
#include "run/request/PlayModeControl.h"
#include "run/waves/WaveBatchPlan.h"

RS_REGISTER_COMPONENT(SpawnControler);

namespace {

constexpr int kChallengeStartRow = 12;

constexpr int kNormalSet = 0;
constexpr int kMerchantSet = 2;
// Set numbers are handed to GenerateGateWave by CheckNextWave, which treats a negative number as
// no set.
constexpr int kBossSet = 3;
constexpr int kDoubleBossSet = 4;
constexpr int kSkillRoomSet = 5;
constexpr int kDropPinSet = 6;
constexpr float kStoryCheckDelay = 0.5f;
constexpr float kBannerFor = 2.0f;

std::vector<ENextWaveType> NormalSet() {
    return {ENextWaveType::RandomSkill, ENextWaveType::ExtractSkill, ENextWaveType::Gold};
}

}  // namespace

void SpawnControler::Awake() {
    // A second copy destroys its object and returns before it touches the hooks, the mode or the
    // labels.
    if (_instance && _instance.get() != this) {
        rs::Destroy(gameObject());
        return;
    }
    _instance = this;
    hook_.owner = this;
    Corvex::HookSlot<Corvex::WaveDirectorHook>::Install(&hook_);
    // Takes the summon slot only when it is free, so a spawner installed earlier stays in charge.
    if (!Corvex::HookSlot<BossEnemySpawner>::Installed()) {
        summons_.owner = this;
        Corvex::HookSlot<BossEnemySpawner>::Install(&summons_);
    }
    mode_ = PlayModeControl::Current().mode;
    const bool campaign = Mode() == MyPlayMode::NomalMode;
    // The campaign starts at row 0, other modes at row 12 of the chosen chapter.
    CurrentWave = campaign ? 0 : kChallengeStartRow;
    if (UiSelectSkill) {
        UiSelectSkill->SetActive(!campaign);
    }
    if (!campaign && _RoadMap) {
        _RoadMap->gameObject()->SetActive(false);
    }
    // Requests number chapters from 1, while CurrentLevel is the index into AllLevelConfig.
    CurrentLevel = ChapterFromRequest() - 1;
    if (WaveTxt) {
        WaveTxt->text = "CHAPTER " + std::to_string(ChapterNumber());
    }
}

void SpawnControler::OnDestroy() {
    Corvex::HookSlot<Corvex::WaveDirectorHook>::Uninstall(&hook_);
    Corvex::HookSlot<BossEnemySpawner>::Uninstall(&summons_);
    // A destroyed duplicate must not clear the pointer to the instance that is still running.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void SpawnControler::OnEnable() {
    // Paired with the removal in OnDisable; while this component is disabled, kills do not reach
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
    // Without loaded tables the limit falls back to kChapterCount, so the result is not proof that
    // a table exists. StartNewWaveSpawn tests the index again.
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
    if (_RoadMap) {
        _RoadMap->SetFill(0);
    }
    SpawnFirstExp();
    PrewarmRewardPools();
    if (MyUserData::LoadUserData().IsFirstPlay) {
        IsEndWave = true;  // the first-play story calls SpawnInit when it ends
        return;
    }
    StartByMode();
}

// The wave-end pickups are made with the scene, so a won fight does not pay for their first copies.
void SpawnControler::PrewarmRewardPools() const {
    const std::pair<const rs::Ref<rs::GameObject>*, int> pools[] = {
        {&CoinPrefab, 2}, {&HPCollectPrefab, 2}, {&MagnetPrefab, 2}, {&GemPrefab, 1}, {&ItemPrefab, 1}};
    // The array holds pointers to the prefab members, and a prefab that is not assigned is
    // skipped.
    for (const auto& [prefab, count] : pools) {
        if (*prefab) {
            ObjectPoolManager::New(prefab->get(), count);
        }
    }
}

// Turns a boss's request into the spawner's own record. DelaySpawn keeps its default, as summons
// do not go through SpawnEnemyDelay.
void SpawnControler::SummonLink::BossEnemySpawn(const BossChildRequest& request, int count) {
    SpawmInfo info;
    info._unitPrefab = request._unitPrefab;
    info._Pos = request._Pos;
    info.Hp = request.Hp;
    info.Damage = request.Damage;
    owner->BossEnemySpawn(info, count);
}

void SpawnControler::SpawnInit() {
    IsEndWave = false;
    // Start has already set the clock, but the first-play story may have run since, so the time is
    // counted again from the first spawn.
    RestartClock();
    StartNewWaveSpawn();
}

void SpawnControler::RestartClock() {
    startTime = rs::Time::time();
    elapsedTime = 0;
}

// All of the row's enemies are planned at once, so the count to kill holds the whole row from the start.
void SpawnControler::StartNewWaveSpawn() {
    if (!_levelGenerate || static_cast<size_t>(CurrentLevel) >= _levelGenerate->AllLevelConfig.size()) {
        rs::DevLog().error("no wave table for chapter {}", ChapterNumber());
        return;
    }
    const auto& rows = _levelGenerate->AllLevelConfig[static_cast<size_t>(CurrentLevel)].ListWave;
    // SpawnBigWave indexes the chapter and row without tests of its own and depends on these two
    // checks.
    if (CurrentWave < 0 || static_cast<size_t>(CurrentWave) >= rows.size()) {
        rs::DevLog().error("chapter {} has no row {}", ChapterNumber(), CurrentWave);
        return;
    }
    const ListWave& row = rows[static_cast<size_t>(CurrentWave)];
    // Lets LogCapReached write its line again for the new row.
    capLogged_ = false;
    // A boss row is planned as a single batch after one second, whatever batch count the row
    // stores.
    if (row.IsBossWave) {
        ShowChat("ChatBoss_", 5, EtagEmoji::Happy);
        SpawnBigWave(1, 0);
        return;
    }
    // SpawnTime is a batch count here: 4 plans batches 0 to 3. All are started now, and only their
    // delays spread them over time.
    for (int batch = 0; static_cast<float>(batch) < row.SpawnTime; ++batch) {
        SpawnBigWave(WaveBatchPlan::BatchDelay(batch, row), batch);
    }
}

void SpawnControler::SpawnBigWave(float delay, int batch) {
    const ListWave& row = _levelGenerate->AllLevelConfig[static_cast<size_t>(CurrentLevel)]
                              .ListWave[static_cast<size_t>(CurrentWave)];
    // Guards against a stored group count larger than the list of groups.
    const int groups = std::min(row.SubWaveCount, static_cast<int>(row._SubWaveItems.size()));
    for (int i = 0; i < groups; ++i) {
        // Counted before anything spawns. If each enemy were added on arrival, killing the first
        // batch early would bring the total to zero and end the wave.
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

// The request is taken by value because the routine outlives its caller; a reference would dangle
// after the wait.
rs::Routine SpawnControler::SpawnEnemyDelay(SpawmInfo request) {
    co_await rs::WaitForSeconds(request.DelaySpawn);
    EnemySpawnFc(request, 1);
}

// The cap is tested when the request fires, and the enemy comes in later, so a moment above the
// cap is possible.
void SpawnControler::EnemySpawnFc(const SpawmInfo& request, int count) {
    // Behind the double-boss gate each request brings two enemies. Only one was counted in the
    // plan, so the total is raised to match.
    if (SelectedGate == static_cast<int>(ENextWaveType::x2Boss)) {
        rs::DevLog().info("vao x2 boss");
        ++TotalEnemyInWave;
        count = 2;
    }
    const glm::vec3 tank = TankPosition();
    for (int unit = 0; unit < count; ++unit) {
        SpawmInfo placed = request;
        // A planned position is an offset, and the tank's place is added when the request fires,
        // so enemies come in around where the tank is now. The second boss is shifted along z to
        // keep the two apart.
        placed._Pos = InsideArena(
            request._Pos + glm::vec3(tank.x, 0.0f, tank.z - kSecondBossShift * static_cast<float>(unit)));
        if (activeCount <= kEnemyCap) {
            StartRoutine(SpawnUnitDelay(placed));
            ShowMarker(placed._Pos);
            continue;
        }
        LogCapReached();
        ShowChat("ChatFull_", 10, EtagEmoji::Sad);
        --EnemyCountInt;
        // A dropped enemy can never be killed, so it has to leave the total or the wave could not
        // end.
        --TotalEnemyInWave;
        if (EnemyCountTxt) {
            EnemyCountTxt->gameObject()->SetActive(false);
        }
    }
}

// A crowded fight drops spawns in bursts, so one line a fight says it happened.
void SpawnControler::LogCapReached() {
    if (capLogged_) {
        return;
    }
    capLogged_ = true;
    rs::DevLog().info(
        "enemy cap reached ({} alive, at most {}): spawns are dropped; not logged again this fight",
        activeCount, kEnemyCap);
}

void SpawnControler::ShowMarker(const glm::vec3& position) const {
    if (SpawnPointUi) {
        ObjectPoolManager::Spawn(SpawnPointUi.get(), position, glm::quat(1, 0, 0, 0));
    }
}

// The wait leaves the marker on screen for kMarkerLead before the enemy appears. The enemy is not
// in activeCount until it is over.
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
    // Covers both a request without a prefab and a prefab that has no UnitAI.
    if (unit == nullptr) {
        rs::DevLog().error("a spawn request names no enemy template");
        return;
    }
    object->SetLayer(Corvex::Arx::GetLayerAIUnit());
    if (unit->isBoss) {
        MyEventManager::OnBossSpawn(unit);
    }
    // The pool may hand back a copy that has fought before, so it is reset first. The target and
    // strength are written afterwards, so that nothing in the resets can replace them.
    unit->ResetSpawn();
    unit->resetStop();
    unit->target = Corvex::GameControl::GetPlayer();
    unit->OverrideHitPoint(request.Hp, Corvex::Unit::_OverrideMode::Replace);
    // Equal lower and upper bounds leave no spread: the request's damage is dealt as planned.
    unit->attackStats.damageMin = request.Damage;
    unit->attackStats.damageMax = request.Damage;
    if (unit->enableContactAttack) {
        unit->contactAttackStats.damageMin = request.Damage;
        unit->contactAttackStats.damageMax = request.Damage;
    }
    // Has to follow OverrideHitPoint, so that the enemy starts from the full value in force after
    // the override.
    unit->hitPoint = unit->hitPointFull;
    if (unit->agent != nullptr) {
        unit->agent->Warp(request._Pos);
    }
    AddUnit(unit);
}

// TotalEnemyInWave is left alone here, because the enemy was already counted when it was planned
// or summoned.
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
        // For summons _Pos is the centre of the circle in the arena, not an offset from the tank,
        // so the tank's position is not added.
        summoned._Pos = InsideArena(_posControl.RandomCircleEnemy(5.0f, request._Pos));
        // Raised before the marker wait: if the boss dies in the meantime, the total is still
        // above zero and the wave goes on until the summons are dead too.
        ++TotalEnemyInWave;
        ShowTotalLeft();
        StartRoutine(SpawnUnitDelay(summoned));
        ShowMarker(summoned._Pos);
    }
}

// In the remaining modes UnitDestroy returns at once, so kills there neither change the counters
// nor end a wave.
bool SpawnControler::CountsKills() const {
    const MyPlayMode mode = Mode();
    return mode == MyPlayMode::NomalMode || mode == MyPlayMode::Challenge1Mode ||
           mode == MyPlayMode::Challenge2Mode;
}

void SpawnControler::UnitDestroy(Corvex::Unit* unit) {
    if (!CountsKills() || unit == nullptr) {
        return;
    }
    Corvex::UnitAI* enemy = unit->GetUnitAI();
    if (enemy == nullptr) {
        return;
    }
    // Removed before the wave-end test, so GetCloseEnemy and the other pickers no longer offer the
    // dead enemy.
    std::erase_if(ListActiveEnemy, [enemy](const auto& entry) { return entry.get() == enemy; });
    --activeCount;
    --EnemyCountInt;
    --TotalEnemyInWave;
    ShowTotalLeft();
    // Both counts are needed. With the first 8 enemies dead and 24 still planned, EnemyCountInt is
    // 0 but the total is 24, and the wave must continue.
    if (EnemyCountInt <= 0 && TotalEnemyInWave <= 0) {
        ListActiveEnemy.clear();
        EndWave();
        StartRoutine(ShowEndWaveBanner());
        if (BossHpControl::instant) {
            BossHpControl::instant->RemoveUiHp();
        }
    }
}

rs::Routine SpawnControler::ShowEndWaveBanner() {
    if (!EndWaveUi) {
        co_return;
    }
    EndWaveUi->SetActive(true);
    co_await rs::WaitForSeconds(kBannerFor);
    // Tested again because the banner may have been destroyed during the wait.
    if (EndWaveUi) {
        EndWaveUi->SetActive(false);
    }
}

void SpawnControler::ShowTotalLeft() const {
    if (!EnemyCountTxt) {
        return;
    }
    EnemyCountTxt->text = "Total Left: " + std::to_string(TotalEnemyInWave);
    // The label stays hidden while many enemies are left and appears once the total is down to
    // kTotalLeftShownFrom.
    EnemyCountTxt->gameObject()->SetActive(TotalEnemyInWave <= kTotalLeftShownFrom);
}

void SpawnControler::EndWave() {
    MyEventManager::OnEndWave();
    if (MagnetPrefab) {
        rs::GameObject* magnet =
            ObjectPoolManager::Spawn(MagnetPrefab.get(), TankPosition(), glm::quat(1, 0, 0, 0));
        if (CollectibleItem* item = magnet != nullptr ? magnet->GetComponent<CollectibleItem>() : nullptr) {
            // A magnet from the pool may still carry the flag from its last use.
            item->IsCollect = false;
        }
    }
    ShowChat("ChatEnd_", 13, EtagEmoji::Happy);
    rs::SoundPlayer::Get().Play(KeyAudio::Completewave);
    StartRoutine(DelayStoryCheck());
    IsEndWave = true;
    // Old gates go before CheckNextWave, at the end of this method, puts up the new set.
    UnspawnLeftoverGates();
    PayWaveReward();
    CheckNextWave();
}

rs::Routine SpawnControler::DelayStoryCheck() {
    co_await rs::WaitForSeconds(kStoryCheckDelay);
    // By the time the wait is over CheckNextWave has run. PathFrom returns row 0 unchanged, so the
    // test still recognises the end of the first row.
    if (CurrentWave != 0) {
        co_return;
    }
    const int story = MyUserData::LoadUserData().CurrentStoryID;
    if (story == 1) {
        ShowStoryStep(story);
    }
}

// Pads the number to two digits: index 7 with "ChatEnd_" gives "ChatEnd_07", index 12 gives
// "ChatEnd_12".
std::string SpawnControler::ChatTerm(const std::string& prefix, int index) {
    return prefix + (index < 10 ? "0" : "") + std::to_string(index);
}

// count is the number of lines the prefix has; one is drawn.
void SpawnControler::ShowChat(const std::string& prefix, int count, EtagEmoji face) {
    // With no bubble installed, neither a line is drawn nor a text looked up.
    if (!Corvex::HookSlot<EmojiBubble>::Installed()) {
        return;
    }
    const std::string text = rs::Localization::Get(ChatTerm(prefix, rs::Random::Range(0, count)));
    Corvex::HookSlot<EmojiBubble>::Get().ShowEmojiString(face, text);
}

// Maps the row that just ended to the gates offered next, without touching any member, so the
// whole route can be read and checked here. A row without a case keeps its number and PathStep's
// defaults.
SpawnControler::PathStep SpawnControler::PathFrom(int endedWave, MyPlayMode mode) {
    PathStep step;
    step.wave = endedWave;
    switch (endedWave) {
        case 0:
        case 8:
            step.gates = {ENextWaveType::x3Skill};
            step.setKind = kSkillRoomSet;
            break;
        case 1:
            // The one case that changes the row number: ending row 1 is recorded as row 2, and
            // both offer the normal set.
            step.wave = 2;
            step.gates = NormalSet();
            step.setKind = kNormalSet;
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
            step.setKind = kNormalSet;
            break;
        case 4:
            // Row 4 comes just before boss row 5. Rows 10 and 16 stand before boss rows 11 and 17
            // in the same way, but there the player can also choose the double boss. These cases
            // have to move along if the boss rows in LevelGenerate do.
            step.gates = {ENextWaveType::Boss};
            step.setKind = kBossSet;
            break;
        case 5:
        case 11:
            step.gates = {ENextWaveType::plinko};
            step.setKind = kDropPinSet;
            break;
        case 10:
        case 16:
            step.gates = {ENextWaveType::Boss, ENextWaveType::x2Boss};
            step.setKind = kDoubleBossSet;
            break;
        case 14:
            // The merchant appears only in the campaign; other modes get the drop-pin set after
            // this row.
            if (mode == MyPlayMode::NomalMode) {
                step.gates = {ENextWaveType::BlackMarket};
                step.setKind = kMerchantSet;
            } else {
                step.gates = {ENextWaveType::plinko};
                step.setKind = kDropPinSet;
            }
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
    nextGates_ = step.gates;
    if (step.victory) {
        Victory();
    }
    // Zero is a real set, kNormalSet, so only negative numbers mean that no gates are made.
    if (step.setKind >= 0) {
        GenerateGateWave(step.setKind);
    }
    NavIsReady = true;
    StartRoutine(EnableNavFinding());
}

// A new profile's chapter list stays empty until the menu fills it, so a missing record marks nothing.
bool SpawnControler::MarkChapterReward(UserData& profile, int chapter, size_t reward) const {
    const auto record =
        std::find_if(profile.listChapter.begin(), profile.listChapter.end(),
                     [chapter](const ChapterInfo& info) { return info.chapterID == chapter; });
    // Three entries are required because Victory marks index 2; a caller's reward index must stay
    // within 0 to 2.
    if (record == profile.listChapter.end() || record->ListReward.size() < 3) {
        rs::DevLog().warn("chapter {} has no record with three rewards; no reward is marked", chapter);
        return false;
    }
    record->ListReward[reward].isAvaliable = true;
    return true;
}

void SpawnControler::Victory() {
    const int chapter = ChapterNumber();
    rs::DevLog().info("VicToryyyyyyyyyyyyyyyyyyyyyy");
    rs::Analytics::LogEvent("Victory", "Victory", "LvNum: Level_" + std::to_string(chapter));
    // This is a local copy: nothing changed below is kept until SaveUsetData at the end of the
    // block.
    UserData profile = MyUserData::LoadUserData();
    // Only a campaign win in the newest unlocked chapter changes the profile. Replays and other
    // modes go straight to the win event.
    if (Mode() == MyPlayMode::NomalMode && chapter == profile.LastUnlockChapter) {
        MarkChapterReward(profile, chapter, 2);
        // The last chapter has nothing after it to unlock.
        if (profile.LastUnlockChapter < kChapterCount) {
            // The old value is kept while the field moves on: winning chapter 5 leaves previous at
            // 5 and unlocks 6, and winning chapter 1 gives 2.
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
        // Runs after the unlock, so the chapter goal is given the raised number, or the unchanged
        // one at the last chapter.
        MyUserData::SetTaskExp(profile, ETaskType::chapterGoal, profile.LastUnlockChapter);
        MyUserData::SaveUsetData(profile);
    }
    MyEventManager::OnWinLose(true);
}

std::string SpawnControler::ClockText(float elapsed) {
    const auto whole = static_cast<long>(std::floor(std::max(elapsed, 0.0f)));
    char text[16];
    // Minutes wrap after an hour: 3725 seconds is 62 minutes and 5 seconds, shown as "02:05".
    // Negative time was raised to zero above.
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
    // After a write, timerchange sends the next frame to the else branch, which only clears the
    // flag. The label is therefore written at most every second frame, and a change that falls on
    // the skipped frame is picked up one frame later.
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

// The walls stop shells but not units, so an enemy placed round a tank that stands by a wall
// comes in on the arena's side of it, where it can be shot.
glm::vec3 SpawnControler::InsideArena(glm::vec3 point) const {
    // A half size of zero or less turns the limit off, which also keeps clamp from getting a lower
    // bound above its upper one. With 20, an x of 23 becomes 20; the height is never changed.
    if (ArenaHalfSize > 0) {
        point.x = std::clamp(point.x, -ArenaHalfSize, ArenaHalfSize);
        point.z = std::clamp(point.z, -ArenaHalfSize, ArenaHalfSize);
    }
    return point;
}

Corvex::UnitAI* SpawnControler::GetCloseEnemy() const {
    const glm::vec3 tank = TankPosition();
    Corvex::UnitAI* closest = nullptr;
    // Also a limit on range: an enemy 9999 units away or farther is not returned. With no usable
    // entry the result is null.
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

Corvex::UnitAI* SpawnControler::GetRandomEnemy() const {
    const auto* entry = rs::Random::Element(ListActiveEnemy);
    // Null when the list is empty, and also when the drawn entry's enemy no longer exists, so
    // callers have to test it.
    return entry != nullptr ? entry->get() : nullptr;
}

Corvex::UnitAI* SpawnControler::GetListCloseEnemy(float distance) const {
    const glm::vec3 tank = TankPosition();
    std::vector<Corvex::UnitAI*> near;
    for (const auto& entry : ListActiveEnemy) {
        Corvex::UnitAI* enemy = entry.get();
        if (enemy != nullptr && glm::distance(enemy->transform()->position(), tank) < distance) {
            near.push_back(enemy);
        }
    }
    // Picks at random among the enemies closer than the given distance, not the nearest one. The
    // pointer leads into the local list, so the enemy it names is read out before returning, and
    // null means none was in range.
    Corvex::UnitAI* const* picked = rs::Random::Element(near);
    return picked != nullptr ? *picked : nullptr;
}
