// The wave director between fights: the opening pick, the gate sets, the gate entry timeline, the
// rooms and the guide marker.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/hooks/BonusOfferHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/SkillOffer.h"
#include "run/decor/DecorObjectSpawn.h"
#include "run/modes/SpawnOtherModeControl.h"
#include "run/request/InGameControler.h"
#include "run/story/StoryControl.h"
#include "run/waves/SpawnControler.h"

namespace {

// glm takes w first, so 1, 0, 0, 0 is the identity rotation.
constexpr glm::quat kNoRotation(1, 0, 0, 0);
// Shared by the rise and the sink of gates and rooms. SinkGate and HideBuildingLater wait by the
// same constant, so a changed value keeps the hand-back to the pool in step with the tween.
constexpr float kRiseFor = 0.6f;
constexpr float kGateRiseStagger = 0.2f;
constexpr float kSinkDepth = -10.0f;
constexpr float kRoomDepth = -10.0f;
constexpr float kRoomZ = 14.0f;
// Half of kNavFlight, so about two markers are on their way at a time.
constexpr float kNavEvery = 0.5f;
constexpr float kNavFlight = 1.0f;
constexpr glm::vec3 kNavBesideGate(4, 0, -4);
constexpr float kExpSpeechDelay = 1.5f;
constexpr float kOrbRingInner = 8.0f;
constexpr float kOrbRingOuter = 13.0f;
// The inner ring takes this many orbs and the outer ring gets the rest.
constexpr int kInnerRingOrbs = 6;
constexpr float kFirstOrbAt = 0.5f;
constexpr float kOrbStagger = 0.05f;
constexpr float kOpeningOrbRadius = 5.0f;
constexpr float kOrbGrowFor = 0.5f;

// The icon index of each gate kind.
enum RoomIcon {
    // These values index ListRoomIcon, so the order here must match the order of the names stored
    // in that list.
    kIconSkill = 0,
    kIconGold,
    kIconHeal,
    kIconMerchant,
    kIconBoss,
    kIconDoubleBoss,
    kIconSkillRoom,
    kIconDropPin
};

// What one gate of a set leads to and shows. An icon of -1 means the gate shows its skill's own
// picture instead of a list entry.
struct GateLook {
    ENextWaveType kind;
    int icon;
};

// Icons are sprites of the interface atlas; a name it lacks leaves the gate blank rather than white.
void ShowGateIcon(rs::SpriteRenderer& renderer, const std::string& name) {
    if (!rs::SpriteAtlas::ShowOn(renderer, name)) {
        renderer.sprite.clear();
        renderer.region = {0.0f, 0.0f, 1.0f, 1.0f};
        renderer.color.a = 0.0f;
        return;
    }
    // Gates are pooled, so this renderer may still have the zero alpha of an earlier blank icon.
    renderer.color.a = 1.0f;
}

}  // namespace

// ---- run start by mode ----

void SpawnControler::StartByMode() {
    const std::string n = std::to_string(ChapterNumber());
    auto title = [this](const std::string& text) {
        if (WaveTxt) {
            WaveTxt->text = text;
        }
    };
    // Normal mode goes straight to SpawnInit. The others, tower mode aside, open a skill pick
    // first and start their enemies from EndOpeningPick.
    switch (Mode()) {
        case MyPlayMode::NomalMode:
            if (InGameControler::Instance) {
                InGameControler::Instance->EnableGuideHand();
            }
            SpawnInit();
            break;
        case MyPlayMode::Challenge1Mode:
            title("Challenge " + n + " - (Nomal)");
            // The second number is twice the first in every mode, so the player chooses among more
            // orbs than can be taken.
            StartOpeningPick(8, 16);
            break;
        case MyPlayMode::Challenge2Mode:
            title("Challenge " + n + " - (Hard)");
            StartOpeningPick(4, 8);
            break;
        case MyPlayMode::GoldMinerMode:
            title("Gold Rush");
            DisableStartBase();
            StartOpeningPick(4, 8);
            break;
        case MyPlayMode::DuelMode:
            title("DuelMode");
            DisableStartBase();
            StartOpeningPick(6, 12);
            break;
        case MyPlayMode::BossMode:
            title("World Boss");
            DisableStartBase();
            StartOpeningPick(4, 8);
            break;
        case MyPlayMode::TowerMode:
            break;  // the opening-pick panel stays shown and nothing starts
        case MyPlayMode::eventNoel:
            title("Noel Event");
            SpawnPineTree();
            DisableStartBase();
            StartOpeningPick(6, 12);
            break;
    }
}

// An empty offer pool places no orb, so the pick could never be completed: it ends at once.
void SpawnControler::StartOpeningPick(int picks, int orbs) {
    // Lays the orbs out in two rings and opens the count. Each collected orb then comes back
    // through AddFirstSelectSkill until the picks are used up.
    if (InGameControler::Instance) {
        InGameControler::Instance->EnableGuideHand();
    }
    SkillSellectNum = picks;
    if (SkillNumberLeft) {
        SkillNumberLeft->text = std::to_string(picks);
    }
    // Opened before the pool is looked at, because the empty-pool branch closes it again through
    // EndOpeningPick, which also starts the mode's enemies.
    pickOpen_ = true;
    SkillOffer& offer = Corvex::HookSlot<SkillOffer>::Get();
    const std::vector<GameSkill*> pool = offer.SwitchSkillList(offer.SkillState());
    if (pool.empty()) {
        rs::DevLog().warn("the skill offer pool is empty; the opening pick ends without orbs");
        EndOpeningPick();
        return;
    }
    // Each row holds an orb count and a ring index. With 16 orbs the inner ring gets 6, one every
    // 60 degrees, and the outer ring gets 10, one every 36 degrees. With 6 or fewer the outer loop
    // does not run, so there is no division by zero.
    const int rings[2][2] = {{kInnerRingOrbs, 0}, {orbs - kInnerRingOrbs, 1}};
    for (const auto& ring : rings) {
        const int count = ring[0];
        const float radius = ring[1] == 0 ? kOrbRingInner : kOrbRingOuter;
        for (int k = 0; k < count; ++k) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
            // Sine goes to x and cosine to z, so orb 0 of a ring lies straight ahead on +z, at (0,
            // 0, 8) for the inner ring.
            const glm::vec3 position(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
            // Each orb draws from the whole pool, so the same skill can lie on several orbs. The
            // draw needs a non-empty pool, which the early return above ensures.
            GameSkill* skill = *rs::Random::Element(pool);
            // The stagger restarts with each ring, so both rings fill at the same time. The last
            // of 10 outer orbs comes at 0.5 + 0.05 * 9 = 0.95 s.
            StartRoutine(PlaceOpeningOrb(skill, position, kFirstOrbAt + kOrbStagger * static_cast<float>(k)));
        }
    }
}

// The arguments are taken by value so that they live in the coroutine's frame across the wait. A
// reference to the loop's position would dangle by then.
rs::Routine SpawnControler::PlaceOpeningOrb(GameSkill* skill, glm::vec3 position, float delay) {
    co_await rs::WaitForSeconds(delay);
    Corvex::HookSlot<SkillOffer>::Get().SpawnSkillByPos(skill, position);
}

void SpawnControler::AddFirstSelectSkill() {
    // A hidden panel blocks the count, but a missing one does not, so a scene without the panel
    // can still finish its pick.
    if (!pickOpen_ || (UiSelectSkill && !UiSelectSkill->activeSelf())) {
        return;
    }
    --SkillSellectNum;
    if (SkillNumberLeft) {
        SkillNumberLeft->text = std::to_string(SkillSellectNum);
    }
    if (UiSelectSkill) {
        // Relative with two yoyo loops: the panel swells by 0.2 and shrinks back, 0.11 s each way.
        rs::Tweens::Scale(UiSelectSkill->transform(), 0.2f, 0.11f)
            .SetRelative()
            .SetLoops(2, rs::LoopType::Yoyo);
    }
    // With 4 picks the count runs 3, 2, 1, 0, and the fourth orb ends the pick.
    if (SkillSellectNum <= 0) {
        EndOpeningPick();
    }
}

// Closes the pick and hands over to whatever the mode fights with. It is reached from the last
// pick or, when the offer pool is empty, straight from StartOpeningPick.
void SpawnControler::EndOpeningPick() {
    // Cleared first, so an orb collected from here on no longer counts and cannot end the pick a
    // second time.
    pickOpen_ = false;
    if (UiSelectSkill) {
        UiSelectSkill->SetActive(false);
    }
    Corvex::HookSlot<SkillOffer>::Get().UnspawnListChallengeSkill();
    rs::DevLog().info("Select Skill Done!");
    // Event modes have a spawner of their own, while the challenge modes run the same wave table
    // as the normal mode.
    switch (Mode()) {
        case MyPlayMode::GoldMinerMode:
        case MyPlayMode::DuelMode:
        case MyPlayMode::BossMode:
        case MyPlayMode::eventNoel:
            StartOtherModeSpawner();
            break;
        case MyPlayMode::NomalMode:
        case MyPlayMode::Challenge1Mode:
        case MyPlayMode::Challenge2Mode:
            SpawnInit();
            break;
        case MyPlayMode::TowerMode:
            break;
    }
}

void SpawnControler::SpawnFirstExp() const {
    if (!ExpObject) {
        return;
    }
    for (int i = 0; i < kOpeningOrbs; ++i) {
        const float angle = rs::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The jitter of up to 1 on each axis breaks up the circle of radius 5, so orbs land
        // roughly 3.6 to 6.4 from the origin.
        const glm::vec3 position(kOpeningOrbRadius * std::cos(angle) + rs::Random::Range(-1.0f, 1.0f), 0.0f,
                                 kOpeningOrbRadius * std::sin(angle) + rs::Random::Range(-1.0f, 1.0f));
        rs::GameObject* orb = ObjectPoolManager::Spawn(ExpObject.get(), position, kNoRotation);
        // One orb the pool cannot give is skipped and the rest still appear.
        if (orb == nullptr) {
            continue;
        }
        rs::Transform* shape = orb->transform();
        // Read before the scale is zeroed, since it is the size the orb grows back to.
        const glm::vec3 scale = shape->localScale();
        shape->SetLocalScale(glm::vec3(0.0f));
        rs::Tweens::Scale(shape, scale, kOrbGrowFor).SetEase(rs::Ease::OutBack);
    }
}

// ---- gate sets ----

float SpawnControler::GateRowZ(float buildZ) const {
    // Only the first room still standing counts. A heal room at z 14 puts the gates at 14 + 14 =
    // 28, and the skill room, which stands at the origin, puts them at 26. SelectedGate must still
    // name the gate that led into that room.
    for (const auto& room : ListSpawnedBuild) {
        if (room) {
            const float beyond = SelectedGate == static_cast<int>(ENextWaveType::x3Skill)
                                     ? kGatesBeyondSkillRoom
                                     : kGatesBeyondRoom;
            return room->transform()->position().z + beyond;
        }
    }
    return buildZ;
}

// Raises one set of gates. Set 0 is the choice of rewards, set 4 the choice between one boss and
// two, and the others are a single gate to a room or a boss. An unknown number, such as the -1 of
// a path step without gates, raises nothing.
void SpawnControler::GenerateGateWave(int setKind) {
    int count = 0;
    switch (setKind) {
        case 0:
            // A draw of 0 gives two gates, and the other outcome adds the gold gate as a third.
            count = rs::Random::Range(0, 2) == 0 ? 2 : 3;
            break;
        case 4:
            count = 2;
            break;
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
            count = 1;
            break;
        default:
            return;
    }
    const glm::vec3 build =
        InGameControler::Instance ? InGameControler::Instance->GetBuildPoint() : TankPosition();
    // Only set 0 uses these. One entry is enough for the random-skill gate, which carries no skill
    // itself, and the extract gate needs a second because it takes index 1. With an empty list
    // every gate of the set pays gold.
    const std::vector<GameSkill*> skills = Corvex::HookSlot<SkillOffer>::Get().GetListSkillGate(3);
    const float z = GateRowZ(build.z);
    for (int i = 0; i < count && GateWavePrefab; ++i) {
        GateLook look{ENextWaveType::Gold, kIconGold};
        GameSkill* skill = nullptr;
        switch (setKind) {
            case 0:
                // A gate without a drawn skill of its own pays gold.
                if (i == 0 && !skills.empty()) {
                    look = {ENextWaveType::RandomSkill, kIconSkill};
                } else if (i == 1 && skills.size() >= 2) {
                    look = {ENextWaveType::ExtractSkill, -1};
                    skill = skills[1];
                }
                break;
            case 1:
                look = {ENextWaveType::HealHp, kIconHeal};
                break;
            case 2:
                look = {ENextWaveType::BlackMarket, kIconMerchant};
                break;
            case 3:
                look = {ENextWaveType::Boss, kIconBoss};
                break;
            case 4:
                look = i == 0 ? GateLook{ENextWaveType::Boss, kIconBoss}
                              : GateLook{ENextWaveType::x2Boss, kIconDoubleBoss};
                break;
            case 5:
                look = {ENextWaveType::x3Skill, kIconSkillRoom};
                break;
            case 6:
                look = {ENextWaveType::plinko, kIconDropPin};
                break;
        }
        // The row ends at the build point and runs towards lower x: three gates stand at build.x -
        // 16, build.x - 8 and build.x, and a single gate at build.x itself. They start 6 below the
        // build point and rise from there.
        const glm::vec3 position(
            build.x - kGateSpacing * static_cast<float>(count - 1) + kGateSpacing * static_cast<float>(i),
            build.y - kGateDepth, z);
        rs::GameObject* object = ObjectPoolManager::Spawn(GateWavePrefab.get(), position, kNoRotation);
        GateWayControl* gate = object != nullptr ? object->GetComponent<GateWayControl>() : nullptr;
        if (gate == nullptr) {
            rs::DevLog().error("the gate template carries no gate");
            return;
        }
        // Everything a gate offers is written anew, even when there is no skill, because a pooled
        // gate still holds the values of its last use. offeredSkill is the pointer passed on at
        // entry, and _gameSkill is the gate's own copy.
        gate->_eNextWave = look.kind;
        gate->offeredSkill = skill;
        gate->_gameSkill = skill != nullptr ? *skill : GameSkill{};
        if (gate->_spriteRenderer) {
            // An icon of -1 turns into the largest size_t, so the bounds check below rejects it
            // and never reads outside the list.
            const size_t icon = static_cast<size_t>(look.icon);
            ShowGateIcon(*gate->_spriteRenderer, skill != nullptr             ? skill->ImageThump
                                                 : icon < ListRoomIcon.size() ? ListRoomIcon[icon]
                                                                              : std::string());
        }
        // DelayDisableGate turned the collider off when this pooled gate last sank, and without
        // this call it could not be entered again.
        gate->EnableCol();
        listGateWay.emplace_back(gate);
        // Gates come up one after another: the third starts at 0.4 s and stands at 1.0 s.
        rs::Tweens::LocalMove(gate->transform(), glm::vec3(position.x, 0.0f, position.z), kRiseFor)
            .SetDelay(kGateRiseStagger * static_cast<float>(i))
            .SetEase(rs::Ease::OutBack);
    }
}

// Returns the gates to the pool at once, without the sinking animation. The list is emptied only
// after the loop that walks it.
void SpawnControler::UnspawnLeftoverGates() {
    for (const auto& gate : listGateWay) {
        if (gate) {
            ObjectPoolManager::Unspawn(gate->gameObject());
        }
    }
    listGateWay.clear();
}

// ---- entering a gate ----

void SpawnControler::EnterGateWave(ENextWaveType kind, GameSkill* skill) {
    // Cleared on entry, two seconds before anything appears. BuildRoom sets it again, since a room
    // has no fight.
    IsEndWave = false;
    // Other gates leave the stored skill alone, so it stays the one promised by the last extract
    // gate.
    if (kind == ENextWaveType::ExtractSkill) {
        SelectedGameSkill = skill;
    }
    if (HpBar) {
        HpBar->SetActive(false);
    }
    // Ends the EnableNavFinding loop at its next check, at most half a second later.
    NavIsReady = false;
    // From here the routines run side by side on one timeline: cloud on at 1.0 s, tank back to the
    // origin at 1.45 s, fight or room at 2.0 s, cloud off at 3.0 s. The move and the new scene
    // therefore fall under the cloud, and changing one time means checking the others.
    StartRoutine(ShowCloud());
    StartRoutine(DelaySetPlayerPos());
    DelayDisableGate();
    TotalEnemyInWave = 0;
    // The kind and the new row must be set before the routines wake: ControlRoadMap reads
    // CurrentWave at 1.45 s and StartFight reads SelectedGate at 2.0 s.
    SelectedGate = static_cast<int>(kind);
    ++CurrentWave;
    // The row has already advanced, so a room uses up a row of the path just as a fight does.
    if (LeadsIntoRoom(kind)) {
        StartRoutine(DelayWaveHealMaket(kind));
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_readyup);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_loading);
    // The sink takes 0.6 s, so a standing room is gone well before the enemies come at 2.0 s.
    UnSpawnBuilding();
    StartRoutine(DelaySpawnWaveEnemy());
}

rs::Routine SpawnControler::ShowCloud() {
    co_await rs::WaitForSeconds(kCloudAt);
    if (!_CloudNextFx) {
        co_return;
    }
    _CloudNextFx->SetActive(true);
    co_await rs::WaitForSeconds(kCloudFor);
    // Checked again because the object may have gone during the two-second wait.
    if (_CloudNextFx) {
        _CloudNextFx->SetActive(false);
    }
}

rs::Routine SpawnControler::DelaySetPlayerPos() {
    co_await rs::WaitForSeconds(kTankHomeAt);
    // The map and the new-wave event come before the move, so listeners still find the tank where
    // it entered the gate.
    ControlRoadMap();
    MyEventManager::OnNewWave();
    if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        tank->transform()->SetPosition(glm::vec3(0.0f));
    }
}

void SpawnControler::ControlRoadMap() const {
    if (_RoadMap) {
        _RoadMap->ShowWave(CurrentWave);
    }
}

// Every collider goes off at once, so no second gate can be entered while the first sinks.
void SpawnControler::DelayDisableGate() {
    for (const auto& gate : listGateWay) {
        if (!gate) {
            continue;
        }
        gate->DisableCol();
        // A random start keeps the gates from sinking in unison. Each is down and back in the pool
        // 0.9 to 1.2 s after the entry.
        const float delay = rs::Random::Range(0.3f, 0.6f);
        const glm::vec3 local = gate->transform()->localPosition();
        rs::Tweens::LocalMove(gate->transform(), glm::vec3(local.x, kSinkDepth, local.z), kRiseFor)
            .SetDelay(delay);
        // SinkGate waits before it erases its gate from listGateWay, which keeps the list
        // unchanged while this loop walks it.
        StartRoutine(SinkGate(gate, delay + kRiseFor));
    }
}

rs::Routine SpawnControler::SinkGate(rs::Ref<GateWayControl> gate, float delay) {
    co_await rs::WaitForSeconds(delay);
    DisableGate1(gate.get());
}

// Takes one gate out of play: off the list, tween stopped, parked below the floor, then back to
// the pool. The tween must be killed before the gate is handed back, or it could go on moving a
// gate that is already in use again.
void SpawnControler::DisableGate1(GateWayControl* gate) {
    if (gate == nullptr) {
        return;
    }
    std::erase_if(listGateWay, [gate](const auto& entry) { return entry.get() == gate; });
    rs::Tweens::Kill(gate->transform());
    gate->transform()->SetPosition(glm::vec3(0.0f, -kGateDepth, 0.0f));
    ObjectPoolManager::Unspawn(gate->gameObject());
}

rs::Routine SpawnControler::DelaySpawnWaveEnemy() {
    co_await rs::WaitForSeconds(kFightOrRoomAt);
    StartFight();
}

void SpawnControler::StartFight() {
    rs::DevLog().info("SpawnEnemyWave-------");
    if (GameAdsComtrol* ads = GameAdsComtrol::Instance.get()) {
        // Each counter loses one wave per fight, and only while its own flag is on. Rooms do not
        // come through here, so they use up none.
        ads->Ads_Wavex2AtkNum -= ads->Is_X2DamageNum ? 1 : 0;
        ads->Ads_WaveShieldNum -= ads->Is_ShieldNum ? 1 : 0;
        ads->Ads_WaveFireNum -= ads->Is_OnfireNum ? 1 : 0;
    }
    InitIconEffect();
    if (HpBar) {
        HpBar->SetActive(true);
    }
    const bool bossGate = SelectedGate == static_cast<int>(ENextWaveType::Boss) ||
                          SelectedGate == static_cast<int>(ENextWaveType::x2Boss);
    // One of the two floors is set for every fight, which also replaces the green floor left by a
    // room.
    if (bossGate) {
        ShowBossFloor();
    } else {
        ShowChapterFloor();
    }
    StartNewWaveSpawn();
}

// ---- rooms ----

rs::Routine SpawnControler::DelayWaveHealMaket(ENextWaveType kind) {
    co_await rs::WaitForSeconds(kFightOrRoomAt);
    BuildRoom(kind);
}

// Puts the run into its between-fights state, raises the room and sets the timer for the next
// gates.
void SpawnControler::BuildRoom(ENextWaveType kind) {
    if (HpBar) {
        HpBar->SetActive(true);
    }
    // A room counts as an ended wave from the moment it appears, so listeners and readers of
    // IsEndWave treat it like the pause after a fight.
    MyEventManager::OnEndWave();
    IsEndWave = true;
    lastRoomKind_ = kind;
    rs::GameObject* room = nullptr;
    switch (kind) {
        case ENextWaveType::HealHp:
            room = RaiseRoom(HealRoomPrefab.get());
            break;
        case ENextWaveType::BlackMarket:
            room = RaiseRoom(BlackMaketRoomPrefab.get());
            break;
        case ENextWaveType::x3Skill:
            // This room appears in place at the origin, where the tank was put at 1.45 s, instead
            // of rising at z 14. GateRowZ uses a longer distance for it.
            room = FirstSkillSelectPrefab
                       ? ObjectPoolManager::Spawn(FirstSkillSelectPrefab.get(), glm::vec3(0.0f), kNoRotation)
                       : nullptr;
            StartRoutine(DelayWowEmo());
            break;
        case ENextWaveType::plinko:
            // The drop-pin room is a fresh instance: sinking it destroys it rather than pooling it.
            if (PinokoGamePrefab) {
                room = rs::Instantiate(PinokoGamePrefab.get());
                room->transform()->SetPosition(glm::vec3(0.0f, kRoomDepth, kRoomZ));
                rs::Tweens::LocalMove(room->transform(), glm::vec3(0.0f, 0.0f, kRoomZ), kRiseFor)
                    .SetEase(rs::Ease::OutBack);
            }
            break;
        default:
            break;
    }
    if (room != nullptr) {
        ListSpawnedBuild.emplace_back(room);
    } else {
        rs::DevLog().warn("the run scene has no room template for gate kind {}", static_cast<int>(kind));
    }
    ShowGreenFloor();
    // Started even when no room could be built, so a missing template costs the player a room but
    // does not stall the run. The next gates are due 5 s from here, 7 s after the entry.
    StartRoutine(DelayNextWave());
}

// Spawns a pooled room below the floor and lifts it into place. The result is null without a
// template or when the pool gives nothing, and the caller does the listing.
rs::GameObject* SpawnControler::RaiseRoom(rs::GameObject* prefab) {
    if (prefab == nullptr) {
        return nullptr;
    }
    rs::GameObject* room = ObjectPoolManager::Spawn(prefab, glm::vec3(0.0f, kRoomDepth, kRoomZ), kNoRotation);
    if (room != nullptr) {
        rs::Tweens::LocalMove(room->transform(), glm::vec3(0.0f, 0.0f, kRoomZ), kRiseFor)
            .SetEase(rs::Ease::OutBack);
    }
    return room;
}

rs::Routine SpawnControler::DelayWowEmo() {
    co_await rs::WaitForSeconds(kExpSpeechDelay);
    ShowChat("ChatExp_", 5, EtagEmoji::Suprise);
}

rs::Routine SpawnControler::DelayNextWave() {
    co_await rs::WaitForSeconds(kGatesAfterRoom);
    // The gates of the last set took themselves off within about 1.2 s of the entry. Clearing here
    // makes sure the list holds only what CheckNextWave raises.
    listGateWay.clear();
    CheckNextWave();
}

// Only starts the sinking. The rooms stay in ListSpawnedBuild until HideBuilding runs 0.6 s later,
// so GateRowZ still finds them during that time.
void SpawnControler::UnSpawnBuilding() {
    for (const auto& room : ListSpawnedBuild) {
        if (!room) {
            continue;
        }
        const glm::vec3 local = room->transform()->localPosition();
        rs::Tweens::LocalMove(room->transform(), glm::vec3(local.x, kRoomDepth, local.z), kRiseFor)
            .SetEase(rs::Ease::OutBack);
        // The routine gets its own Ref, since the list entry is erased later, and its wait keeps
        // that erase out of this loop.
        StartRoutine(HideBuildingLater(room));
    }
}

rs::Routine SpawnControler::HideBuildingLater(rs::Ref<rs::GameObject> room) {
    co_await rs::WaitForSeconds(kRiseFor);
    HideBuilding(room.get());
}

void SpawnControler::HideBuilding(rs::GameObject* room) {
    if (room == nullptr) {
        return;
    }
    // Also sweeps out entries whose room no longer exists.
    std::erase_if(ListSpawnedBuild, [room](const auto& entry) { return entry.get() == room || !entry; });
    // The wait is exactly as long as the sink, so the tween may have a last step left. Stopped
    // here, it cannot shift the room after the pool has it.
    rs::Tweens::Kill(room->transform());
    ObjectPoolManager::Unspawn(room);
}

// ---- guide marker ----

rs::Routine SpawnControler::EnableNavFinding() {
    // Sends a marker from the tank to the gates every half second until NavIsReady drops. The flag
    // is read only between waits, so it must stay false for a full half second before a new loop
    // is started, or the old one carries on beside it.
    while (NavIsReady) {
        if (NavFindingObj) {
            // An inactive marker template would hand out inactive markers.
            NavFindingObj->SetActive(true);
            const GateWayControl* first = nullptr;
            // Markers lead to the first gate still there, the one at the lowest x of a fresh set.
            // Without a gate the loop sends nothing and keeps waiting.
            for (const auto& gate : listGateWay) {
                if (gate) {
                    first = gate.get();
                    break;
                }
            }
            if (first != nullptr) {
                rs::GameObject* marker =
                    ObjectPoolManager::Spawn(NavFindingObj.get(), TankPosition(), kNoRotation);
                if (marker != nullptr) {
                    // The target is fixed at launch and lies 4 to the side of the gate and 4 in
                    // front of it. The delayed return below uses the same flight time, so the
                    // marker vanishes as it arrives.
                    rs::Tweens::Move(marker->transform(), first->transform()->position() + kNavBesideGate,
                                     kNavFlight);
                    ObjectPoolManager::Unspawn(marker, kNavFlight);
                }
            }
        }
        co_await rs::WaitForSeconds(kNavEvery);
    }
}

// ---- parts other subsystems provide: each does nothing while its part is absent ----

void SpawnControler::ShowStoryStep(int storyId) {
    // The instance is looked up on each call and not kept, so the part may appear or go away
    // during a run. The functions below follow the same pattern.
    if (StoryControl* story = StoryControl::_instant.get()) {
        story->ShowCharStory(storyId);
    }
}
void SpawnControler::StartOtherModeSpawner() {
    // EndOpeningPick calls this for the gold, duel, boss and event modes, in place of SpawnInit.
    if (SpawnOtherModeControl* spawner = SpawnOtherModeControl::Instance.get()) {
        spawner->StartSpawnEnemy();
    }
}
void SpawnControler::SpawnPineTree() {
    if (SpawnOtherModeControl* spawner = SpawnOtherModeControl::Instance.get()) {
        spawner->SpawnPineTree();
    }
}
void SpawnControler::DisableStartBase() {
    if (DecorObjectSpawn* decor = DecorObjectSpawn::_Instance.get()) {
        decor->DisableStartBase();
    }
}
void SpawnControler::ShowBossFloor() {
    if (DecorObjectSpawn* decor = DecorObjectSpawn::_Instance.get()) {
        decor->ChangeBossTex();
    }
}
void SpawnControler::ShowChapterFloor() {
    if (DecorObjectSpawn* decor = DecorObjectSpawn::_Instance.get()) {
        decor->resetTexMaterial();
    }
}
void SpawnControler::ShowGreenFloor() {
    if (DecorObjectSpawn* decor = DecorObjectSpawn::_Instance.get()) {
        decor->ChangeGreenTexMaterial();
    }
}
void SpawnControler::InitIconEffect() {
    // The hook slot hands out a reference, so unlike its neighbours this call has no pointer to
    // test.
    Corvex::HookSlot<Corvex::BonusOfferHook>::Get().InitIconEffect();
}
