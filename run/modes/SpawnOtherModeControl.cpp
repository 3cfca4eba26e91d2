/*
 * Spawns and counts the enemies of duel and seasonal runs. StartSpawnEnemy branches on the play
 * mode and builds spawn requests; PlanSpawn starts a delayed routine and shows a marker for each,
 * and SpawnUnit later turns the request into a pooled enemy with its stats. Kill events come back
 * through UnitDestroy to KillCheck, which adds gift points, orders new gift batches and raises the
 * duel's win once activeCount falls to zero. Update drives the lock between batches and the
 * once-a-second countdown.
 */
#include "run/modes/SpawnOtherModeControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeySave.h"
#include "core/services/ListDuelSelect.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/modes/NoelGiftInfo.h"
#include "run/request/PlayModeControl.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/SpawnControler.h"

RS_REGISTER_COMPONENT(SpawnOtherModeControl);

namespace {

const glm::vec3 kLeftTank(-7, 0, 14);
const glm::vec3 kRightTank(7, 0, 14);
const glm::vec3 kTreePosition(1, 0, 20);
constexpr float kDuelDelay = 0.5f;
constexpr float kPulseScale = 0.5f;
constexpr float kPulseSeconds = 0.18f;
constexpr int kGiftValueMin = 1;
// The upper bound of an integer Range is left out of the draw, so gift values run from 1 to 5.
constexpr int kGiftValueMaxExclusive = 6;

const glm::quat kNoRotation(1, 0, 0, 0);

}  // namespace

void SpawnOtherModeControl::Awake() {
    Instance = this;
    // The link reads the avatar through owner, so owner has to be set before the slot can hand the
    // link out.
    avatarLink_.owner = this;
    Corvex::HookSlot<DuelAvatarSource>::Install(&avatarLink_);
}

void SpawnOtherModeControl::OnDestroy() {
    // The link is a member of this object, so the slot must let go of it before the object is
    // destroyed.
    Corvex::HookSlot<DuelAvatarSource>::Uninstall(&avatarLink_);
    // Awake overwrites Instance without a test, so a newer spawner may already hold it and must
    // keep it.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void SpawnOtherModeControl::OnEnable() {
    MyEventManager::EnemyKillEvt.Add(this, &SpawnOtherModeControl::UnitDestroy);
}

void SpawnOtherModeControl::OnDisable() {
    MyEventManager::EnemyKillEvt.Remove(this, &SpawnOtherModeControl::UnitDestroy);
}

void SpawnOtherModeControl::Start() {
    FindOwner();
}

// The director may call in before this spawner's first frame, so either side finds the other.
void SpawnOtherModeControl::FindOwner() {
    if (!Parrent) {
        Parrent = SpawnControler::_instance.get();
    }
    if (!SpawnPointUi && Parrent) {
        SpawnPointUi = Parrent->SpawnPointUi;
    }
}

MyPlayMode SpawnOtherModeControl::Mode() const {
    return PlayModeControl::Current().mode;
}

void SpawnOtherModeControl::StartSpawnEnemy() {
    // SpawnDuelEnemy dereferences the request without a test of its own, so this check has to come
    // first.
    if (!PlayModeControl::_instance) {
        return;
    }
    FindOwner();
    switch (Mode()) {
        case MyPlayMode::eventNoel:
            SpawnNoelEnemy();
            // SpawnNoelEnemy has already set NoelGameIsStart, but the countdown is read only in
            // Update, so StartTime is in place before its first use.
            StartTime = rs::DateTime::Now();
            if (NomalUiTimeTxt) {
                NomalUiTimeTxt->SetActive(false);
            }
            break;
        case MyPlayMode::DuelMode:
            SpawnDuelEnemy();
            break;
        default:
            break;
    }
}

LeaderboarUserData SpawnOtherModeControl::ClampOpponent(LeaderboarUserData record) {
    if (record.AvataID < 0 || record.AvataID >= kAvatarCount) {
        record.AvataID = 0;
    }
    // NaN compares false with every number, so the range test alone would let it through.
    if (!std::isfinite(record.PlayerHp) || record.PlayerHp < 1) {
        record.PlayerHp = 1;
    }
    if (!std::isfinite(record.PlayerAtk) || record.PlayerAtk < 0) {
        record.PlayerAtk = 0;
    }
    return record;
}

rs::GameObject* SpawnOtherModeControl::DuelTank(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= DuelTankEnemy.size()) {
        return nullptr;
    }
    return DuelTankEnemy[static_cast<size_t>(index)].get();
}

void SpawnOtherModeControl::SpawnDuelEnemy() {
    const PlayModeControl* request = PlayModeControl::_instance.get();
    const std::string uid = request->DuelUidSelectBattle;
    int tankID = request->DuelUserTankID;
    if (DuelTank(tankID) == nullptr) {
        rs::DevLog().warn("duel tank {} does not exist; tank {} is played", tankID, kDefaultTankID);
        tankID = kDefaultTankID;
    }
    const std::optional<ListDuelSelect> list =
        rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse);
    // If the saved list is missing or lacks the Uid, a default record goes through ClampOpponent;
    // if a Uid occurs twice, the last entry wins.
    LeaderboarUserData record;
    if (list) {
        for (const LeaderboarUserData& entry : list->ListUserSelect) {
            if (entry.Uid == uid) {
                record = entry;
            }
        }
    }
    record = ClampOpponent(record);
    DuelUserName = record.UserName;
    // ClampOpponent keeps the id below kAvatarCount, but the authored picture list may be shorter,
    // so its own size is tested too.
    DuelUserAvata = static_cast<size_t>(record.AvataID) < ListDuelAvataSprite.size()
                        ? rs::SpriteAtlas::Find(ListDuelAvataSprite[static_cast<size_t>(record.AvataID)])
                        : nullptr;

    // Half the draws take template 1 outright and the rest pick evenly from 0 to 3, so template 1
    // comes up in 0.5 + 0.5 / 4 = 62.5% of duels.
    const int first = rs::Random::Range(0, 10) < 5 ? 1 : rs::Random::Range(0, 4);
    const std::pair<int, glm::vec3> tanks[] = {{first, kLeftTank}, {tankID, kRightTank}};
    for (const auto& [index, position] : tanks) {
        rs::GameObject* tank = DuelTank(index);
        if (tank == nullptr) {
            rs::DevLog().error("the duel has no tank template {}", index);
            continue;
        }
        SpawmInfo spawn;
        spawn._unitPrefab = tank;
        spawn._Pos = position;
        // Each tank gets the opponent's full hit points and attack; the values are not split
        // between the two.
        spawn.Hp = record.PlayerHp;
        spawn.Damage = record.PlayerAtk;
        spawn.DelaySpawn = kDuelDelay;
        spawn.ESpawnType = ESpawnType::SquareTop;
        PlanSpawn(spawn);
    }
    // Each call counts one duel start and takes one energy, even when a template was missing
    // above.
    UserData profile = MyUserData::LoadUserData();
    ++profile.DuelStartNum;
    --profile.DuelEnergy;
    MyUserData::SaveUsetData(profile);
}

void SpawnOtherModeControl::PlanSpawn(const SpawmInfo& request) {
    // The marker appears at once, ahead of the unit, which is still waiting in its routine.
    StartRoutine(SpawnDelay(request));
    if (SpawnPointUi) {
        ObjectPoolManager::Spawn(SpawnPointUi.get(), request._Pos, kNoRotation);
    }
}

void SpawnOtherModeControl::SpawnNoelEnemy() {
    // Units arrive up to 1.2 seconds after they are planned, so activeCount stays low meanwhile
    // and further kills would order batch upon batch. The lock refuses those until Update lifts it
    // after kBatchLock, 2 seconds.
    if (NewGiftSpawn) {
        return;
    }
    // No chapter is unlocked during a seasonal run, so the profile is read for the first batch only.
    if (!giftChapterKnown_) {
        giftChapter_ = MyUserData::LoadUserData().LastUnlockChapter;
        giftChapterKnown_ = true;
    }
    NewGiftSpawn = true;
    NoelGameIsStart = true;
    if (NoelCooldownTxt) {
        NoelCooldownTxt->gameObject()->SetActive(true);
    }
    // Up to chapter 3 a gift starts from 200 hit points, later from 50; SpawnUnit then applies the
    // gift's value and the chapter table's factor.
    const float hp = giftChapter_ <= kEarlyChapterLast ? kEarlyChapterGiftHp : kGiftHp;
    for (int i = 0; i < kGiftBatch; ++i) {
        SpawmInfo spawn;
        spawn._unitPrefab = GiftEnemy;
        spawn._Pos = _posControl.PosRandom();
        spawn.Hp = hp;
        spawn.Damage = 1;
        spawn.DelaySpawn = kDuelDelay;
        spawn.ESpawnType = ESpawnType::SquareTop;
        PlanSpawn(spawn);
    }
}

// The request is taken by value because the caller's copy is a loop local that is gone when the
// wait ends.
rs::Routine SpawnOtherModeControl::SpawnDelay(SpawmInfo request) {
    co_await rs::WaitForSeconds(rs::Random::Range(kMinDelay, kMaxDelay));
    SpawnUnit(std::move(request));
}

float SpawnOtherModeControl::GiftHpMultiplier(int lastUnlockChapter) const {
    const LevelGenerate* tables = Parrent ? Parrent->_levelGenerate.get() : nullptr;
    if (tables == nullptr || tables->AllLevelConfig.empty()) {
        return 1;
    }
    const int last = static_cast<int>(tables->AllLevelConfig.size()) - 1;
    // Chapters count from 1 and table entries from 0. With 10 entries, chapter 1 reads entry 0,
    // chapter 12 stops at entry 9, and chapter 0 also reads entry 0.
    const int entry = std::clamp(lastUnlockChapter - 1, 0, last);
    return tables->AllLevelConfig[static_cast<size_t>(entry)].HPMul;
}

void SpawnOtherModeControl::SpawnUnit(SpawmInfo request) {
    rs::GameObject* object =
        request._unitPrefab ? ObjectPoolManager::Spawn(request._unitPrefab.get(), request._Pos, kNoRotation)
                            : nullptr;
    Corvex::UnitAI* unit = object != nullptr ? object->GetComponent<Corvex::UnitAI>() : nullptr;
    if (unit == nullptr) {
        rs::DevLog().error("a mode spawn request names no enemy template");
        return;
    }
    object->SetLayer(Corvex::Arx::GetLayerAIUnit());
    object->SetName(unit->unitName);
    const MyPlayMode mode = Mode();
    if (mode == MyPlayMode::DuelMode) {
        // The opponent's name is set before OnBossSpawn, so a listener that reads unitName gets
        // it; the object itself was named from the template above.
        unit->unitName = DuelUserName;
        if (unit->isBoss) {
            MyEventManager::OnBossSpawn(unit);
        }
    }
    if (mode == MyPlayMode::eventNoel) {
        const int value = rs::Random::Range(kGiftValueMin, kGiftValueMaxExclusive);
        // A more valuable gift is bigger: value 1 gives a scale of about 0.83, value 3 gives 1.5
        // and value 5 about 2.17.
        const float scale = static_cast<float>(value) / 3.0f + 0.5f;
        object->transform()->SetLocalScale(glm::vec3(scale));
        if (NoelGiftInfo* gift = object->GetComponent<NoelGiftInfo>()) {
            gift->GiftScale = scale;
            gift->GiftValue = value;
        }
        if (value == 4) {
            request.Hp += 25;
        } else if (value == 5) {
            request.Hp += 50;
        }
        // The flat extra is added before this product. Value 4 on 50 hit points gives 50 + 25 =
        // 75, times 0.5 * 4 + 0.5 = 2.5, so 187.5 before the chapter factor.
        request.Hp *= (0.5f * static_cast<float>(value) + 0.5f) * GiftHpMultiplier(giftChapter_);
    }
    unit->ResetSpawn();
    unit->resetStop();
    unit->target = Corvex::GameControl::GetPlayer();
    unit->OverrideHitPoint(request.Hp, Corvex::Unit::_OverrideMode::Replace);
    // Equal minimum and maximum leave no spread, so the damage is the requested value.
    unit->attackStats.damageMin = request.Damage;
    unit->attackStats.damageMax = request.Damage;
    if (unit->enableContactAttack) {
        unit->contactAttackStats.damageMin = request.Damage;
        unit->contactAttackStats.damageMax = request.Damage;
    }
    unit->hitPoint = unit->hitPointFull;
    if (Parrent) {
        Parrent->ListActiveEnemy.emplace_back(unit);
    }
    ListNoelGiftActive.emplace_back(unit);
    // Counted when the unit appears, not when it is planned, so activeCount leaves out units still
    // waiting in SpawnDelay.
    ++EnemyCountInt;
    ++spawnCount;
    ++activeCount;
}

void SpawnOtherModeControl::SpawnPineTree() {
    if (NoelTreeTxt) {
        NoelTreeTxt->text = std::string("x").append(std::to_string(NoelTreeNum));
    }
    if (NoelTreeWarp) {
        NoelTreeWarp->SetActive(true);
    }
    if (PineTreeObj) {
        rs::Instantiate(PineTreeObj.get(), kTreePosition, kNoRotation);
    }
}

void SpawnOtherModeControl::UnitDestroy(Corvex::Unit* unit) {
    if (!PlayModeControl::_instance || unit == nullptr) {
        return;
    }
    const MyPlayMode mode = Mode();
    if (mode == MyPlayMode::GoldMinerMode || mode == MyPlayMode::DuelMode || mode == MyPlayMode::BossMode ||
        mode == MyPlayMode::eventNoel) {
        KillCheck(unit);
    }
}

void SpawnOtherModeControl::Pulse(rs::Text* text) const {
    if (text == nullptr) {
        return;
    }
    rs::Transform* target = text->transform();
    // A pulse still running is stopped and the scale reset first; otherwise a quick second pulse
    // would start from an enlarged text and return to that size.
    rs::Tweens::Kill(target);
    target->SetLocalScale(glm::vec3(1));
    // Two yoyo loops go from 1 to 1.5 and back, 0.36 seconds in all.
    rs::Tweens::Scale(target, 1 + kPulseScale, kPulseSeconds).SetLoops(2, rs::LoopType::Yoyo);
}

void SpawnOtherModeControl::KillCheck(Corvex::Unit* unit) {
    Corvex::UnitAI* enemy = unit->GetUnitAI();
    if (enemy == nullptr) {
        return;
    }
    if (Mode() == MyPlayMode::eventNoel) {
        if (const NoelGiftInfo* gift = enemy->GetComponent<NoelGiftInfo>()) {
            Pulse(NoelTreeTxt.get());
            NoelTreeNum += gift->GiftValue;
            if (NoelTreeTxt) {
                NoelTreeTxt->text = std::to_string(NoelTreeNum);
            }
        }
        // The count still includes the dying unit here, so a refill is asked for when at most four
        // others are left.
        if (activeCount <= kRefillAtOrBelow) {
            SpawnNoelEnemy();
        }
    }
    if (Parrent) {
        std::erase_if(Parrent->ListActiveEnemy, [enemy](const auto& entry) { return entry.get() == enemy; });
    }
    --activeCount;
    --EnemyCountInt;
    if (activeCount > 0) {
        return;
    }
    switch (Mode()) {
        case MyPlayMode::DuelMode:
            MyEventManager::OnWinDuel();
            break;
        case MyPlayMode::GoldMinerMode:
            rs::DevLog().info("VictoryGold");
            break;
        case MyPlayMode::BossMode:
            rs::DevLog().info("VictoryBoss");
            break;
        default:
            // The seasonal run is ended by the clock in RefreshCountdown, so an emptied field is
            // only logged.
            rs::DevLog().info("EndNoel");
            break;
    }
}

std::string SpawnOtherModeControl::CountdownText(rs::TimeSpan remaining) {
    char text[16];
    // A remaining 65 seconds gives "01:05"; a span 3 seconds past the end gives "00:00".
    std::snprintf(text, sizeof text, "%02d:%02d", std::max(remaining.minutes(), 0),
                  std::max(remaining.seconds(), 0));
    return text;
}

void SpawnOtherModeControl::Update() {
    const float dt = rs::Time::deltaTime();
    if (NewGiftSpawn) {
        TimeSpawnNew -= dt;
        if (TimeSpawnNew <= 0) {
            TimeSpawnNew = kBatchLock;
            NewGiftSpawn = false;
        }
    }
    if (NoelGameIsStart && rs::Time::timeScale() != 0) {
        TimeSecond -= dt;
        if (TimeSecond <= 0) {
            // The timer only paces the display. The remaining time is worked out afresh from
            // StartTime, so uneven frames add no drift to the countdown.
            TimeSecond = 1;
            RefreshCountdown();
        }
    }
}

// Measured on the device clock, so time spent paused counts too.
void SpawnOtherModeControl::RefreshCountdown() {
    const rs::TimeSpan remaining = NoelPlaytime - (rs::DateTime::Now() - StartTime);
    if (NoelCooldownTxt) {
        NoelCooldownTxt->text = CountdownText(remaining);
        Pulse(NoelCooldownTxt.get());
    }
    // Both parts have to be used up: at 1:00 the seconds are 0 but the minutes are 1, so the run
    // goes on.
    if (remaining.minutes() <= 0 && remaining.seconds() <= 0) {
        MyEventManager::OnWinNoel();
    }
}
