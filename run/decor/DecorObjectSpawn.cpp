/*
 * Scatters pooled grass, props and breakable boxes over the arena and picks its floor material.
 * Start and the new-wave event run DecorGenerate, which looks at the play mode and hands over to
 * StartGenerateDecor; the end-wave event sends the scattered pieces back to the pool. Boxes are
 * kept in a list of their own, which ClearDecor does not touch. Placement uses the shared
 * rs::Random, while GenerateAllLevelDecor, which fills ListDecorData, draws only from the source
 * it is given.
 */
#include "run/decor/DecorObjectSpawn.h"

#include <algorithm>

#include "core/framework/GameControl.h"
#include "core/framework/Unit.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Transform.h"
#include "run/decor/DecorTables.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(DecorObjectSpawn);

namespace {

constexpr int kFirstFloor = 0;

// A whole number from `from` to `toExclusive` - 1 of the generator's own source.
int Whole(rs::RandomSource& random, int from, int toExclusive) {
    // An empty range answers `from` without taking a number from the source, and keeps the modulus
    // below from being zero.
    if (toExclusive <= from) {
        return from;
    }
    const auto span = static_cast<uint32_t>(toExclusive - from);
    // With from 3 and toExclusive 8 the span is 5, so a raw draw of 12 gives 3 + 2 = 5.
    return from + static_cast<int>(random.NextU32() % span);
}

// A whole number from `from` to `to`, both ends included.
int WholeBetween(rs::RandomSource& random, int from, int to) {
    return Whole(random, from, to + 1);
}

rs::GameObject* DrawTemplate(const std::vector<rs::Ref<rs::GameObject>>& templates) {
    // The result is null when nothing was drawn or the drawn slot is empty; the spawn methods
    // below warn and skip it.
    const rs::Ref<rs::GameObject>* drawn = rs::Random::Element(templates);
    return drawn != nullptr ? drawn->get() : nullptr;
}

}  // namespace

void DecorObjectSpawn::Awake() {
    _Instance = this;
    _userData = MyUserData::LoadUserData();
    // Decor that is already in the list is kept; the file is read only when there is none.
    if (ListDecorData.empty()) {
        LoadDecorData();
    }
}

void DecorObjectSpawn::OnDestroy() {
    // Cleared only while it still points here, so another instance that has since taken the slot
    // in its own Awake keeps it.
    if (_Instance.get() == this) {
        _Instance = nullptr;
    }
}

void DecorObjectSpawn::OnEnable() {
    MyEventManager::EndWaveEvent.Add(this, &DecorObjectSpawn::ClearDecor);
    MyEventManager::StartNewWaveEvt.Add(this, &DecorObjectSpawn::DecorGenerate);
}

void DecorObjectSpawn::OnDisable() {
    MyEventManager::EndWaveEvent.Remove(this, &DecorObjectSpawn::ClearDecor);
    MyEventManager::StartNewWaveEvt.Remove(this, &DecorObjectSpawn::DecorGenerate);
}

void DecorObjectSpawn::Start() {
    DecorGenerate();
}

bool DecorObjectSpawn::LoadDecorData() {
    const DecorTables* tables = rs::Assets::Load<DecorTables>(DecorDataPath);
    if (tables == nullptr) {
        rs::DevLog().error("the arena decor {} cannot be read; no props are scattered", DecorDataPath);
        return false;
    }
    ListDecorData = tables->ListDecorData;
    return true;
}

// Modes past the challenges keep the floor the scene sets, and only the duel shows its own.
void DecorObjectSpawn::DecorGenerate() {
    // The comparison depends on the order of MyPlayMode: values up to Challenge2Mode scatter
    // decor, as does a run with no request at all.
    const PlayModeControl* request = PlayModeControl::_instance.get();
    if (request != nullptr &&
        static_cast<int>(request->_PlayMode) > static_cast<int>(MyPlayMode::Challenge2Mode)) {
        if (request->_PlayMode == MyPlayMode::DuelMode) {
            ChangeDuelBg();
        }
        return;
    }
    StartGenerateDecor();
}

void DecorObjectSpawn::StartGenerateDecor() {
    // Loaded again so that the floor follows the chapter selected now, not the one read in Awake.
    _userData = MyUserData::LoadUserData();
    SetFloor(ChapterFloorIndex());
    if (ListDecorData.empty()) {
        rs::DevLog().error("no arena decor is loaded; no props are scattered");
    } else {
        const int requested = GetLevelID();
        const int entries = static_cast<int>(ListDecorData.size());
        // Levels count from 1 and the list from 0. With 20 entries, level 23 becomes 20 and reads
        // index 19, while level 0 becomes 1 and reads index 0.
        const int level = std::clamp(requested, 1, entries);
        if (level != requested) {
            rs::DevLog().warn("no arena decor for chapter {}; the decor of chapter {} is scattered",
                              requested, level);
        }
        const auto& items = ListDecorData[static_cast<size_t>(level - 1)].ListdecorPropItems;
        for (size_t p = 0; p < items.size(); ++p) {
            // Item 0 only marks the grass slot: its own template and count are not used, and a
            // single template drawn here serves all the grass of this scatter.
            if (p == 0) {
                SpawnRandom(DrawTemplate(AllGrass), kGrassPieces, kGrassHeight);
            } else {
                SpawnRandom(items[p].PropPrefab.get(), items[p].SpawnNum, kPropHeight);
            }
        }
    }
    // Boxes are placed even when no decor is loaded, and each pass draws its own template, so they
    // can differ.
    for (int box = 0; box < kBoxesPerScatter; ++box) {
        SpawnBoxRandom(DrawTemplate(AllBoxProps), 1, kPropHeight);
    }
}

// Pieces sometimes line up behind the previous one, so props now and then stand in short rows.
void DecorObjectSpawn::SpawnRandom(rs::GameObject* prefab, int count, float height) {
    if (prefab == nullptr) {
        rs::DevLog().warn("a decor piece has no template; it is not scattered");
        return;
    }
    glm::vec3 previous(0.0f);
    for (int placed = 0; placed < count; ++placed) {
        const auto x = static_cast<float>(rs::Random::Range(-SpawnRange, SpawnRange));
        const auto z = static_cast<float>(rs::Random::Range(-SpawnRange, SpawnRange));
        glm::vec3 position(x, height, z);
        // A row piece drops its random x and z and stands kRowStep along x from the last piece
        // that spawned.
        if (placed >= kRowAfterPieces && rs::Random::Range(0, 100) > kRowChanceAbove) {
            position = previous + glm::vec3(kRowStep, 0.0f, 0.0f);
        }
        rs::GameObject* piece = ObjectPoolManager::Spawn(prefab, position, glm::quat(1, 0, 0, 0));
        // A failed spawn uses up its turn, so fewer than count pieces may appear, and previous
        // stays at the last real one.
        if (piece == nullptr) {
            continue;
        }
        previous = piece->transform()->position();
        ListSpawnedDecor.emplace_back(piece);
    }
}

void DecorObjectSpawn::SpawnBoxRandom(rs::GameObject* prefab, int count, float height) {
    if (prefab == nullptr) {
        rs::DevLog().warn("a breakable box has no template; it is not placed");
        return;
    }
    for (int placed = 0; placed < count; ++placed) {
        const auto x = static_cast<float>(rs::Random::Range(-SpawnRange, SpawnRange));
        const auto z = static_cast<float>(rs::Random::Range(-SpawnRange, SpawnRange));
        rs::GameObject* box =
            ObjectPoolManager::Spawn(prefab, glm::vec3(x, height, z), glm::quat(1, 0, 0, 0));
        if (box == nullptr) {
            continue;
        }
        if (Corvex::Unit* unit = box->GetComponent<Corvex::Unit>()) {
            // Set on each spawn, because a pooled box can come back from an earlier use with other
            // values.
            unit->ResetSpawn();
            unit->target = Corvex::GameControl::GetPlayer();
            unit->OverrideHitPoint(kBoxHitPoints, Corvex::Unit::_OverrideMode::Replace);
            unit->hitPoint = kBoxHitPoints;
        } else {
            rs::DevLog().warn("the box template {} carries no unit; it cannot be broken", prefab->name());
        }
        ListBox.emplace_back(box);
    }
}

void DecorObjectSpawn::ClearDecor() {
    for (const rs::Ref<rs::GameObject>& piece : ListSpawnedDecor) {
        // A piece may be gone by now, so empty references are skipped. Clearing the list
        // afterwards keeps the next call from unspawning the same pieces again.
        if (piece) {
            ObjectPoolManager::Unspawn(piece.get());
        }
    }
    ListSpawnedDecor.clear();
}

void DecorObjectSpawn::ChangeBossTex() {
    SetFloor(kBossFloor);
}

void DecorObjectSpawn::ChangeGreenTexMaterial() {
    SetFloor(kRoomFloor);
}

void DecorObjectSpawn::resetTexMaterial() {
    // The profile is read again, so the floor that returns is the one of the chapter selected at
    // this moment.
    _userData = MyUserData::LoadUserData();
    SetFloor(ChapterFloorIndex());
}

void DecorObjectSpawn::ChangeDuelBg() {
    SetFloor(kDuelFloor);
}

void DecorObjectSpawn::DisableStartBase() {
    if (StartBase) {
        StartBase->SetActive(false);
    }
}

int DecorObjectSpawn::GetLevelID() const {
    return PlayModeControl::Current().level;
}

// A new profile's chapter list stays empty until the menu fills it: its first floor stands in.
int DecorObjectSpawn::ChapterFloorIndex() const {
    const int chapter = _userData.CurrentSelectChapter;
    // Chapters count from 1, so chapter 3 reads listChapter[2], and a chapter equal to the list's
    // size is still valid.
    if (chapter < 1 || static_cast<size_t>(chapter) > _userData.listChapter.size()) {
        rs::DevLog().warn("chapter {} has no chapter record; the first floor is shown", chapter);
        return kFirstFloor;
    }
    return _userData.listChapter[static_cast<size_t>(chapter - 1)].LevelSpriteID;
}

void DecorObjectSpawn::SetFloor(int index) {
    if (!MainBg) {
        rs::DevLog().warn("the arena has no floor to change");
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= AllMaterial.size()) {
        rs::DevLog().warn("there is no floor material {}; the first floor is shown", index);
        index = kFirstFloor;
        // The fallback needs its own check, since an empty list has no first floor either; the
        // current material then stays.
        if (AllMaterial.empty()) {
            return;
        }
    }
    MainBg->material = AllMaterial[static_cast<size_t>(index)];
}

void DecorObjectSpawn::GenerateAllLevelDecor(rs::RandomSource& random) {
    // Cleared before the check, so a failed run leaves an empty list and not the previous decor.
    ListDecorData.clear();
    if (AllMaterial.empty() || AllGrass.empty() || AllDecorItem.empty()) {
        rs::DevLog().error("the decor generator needs floors, grass and props");
        return;
    }
    // Each call takes one number from the source, so the order of draws decides the result:
    // adding, removing or moving a draw changes what the same seed produces from there on.
    const auto draw = [&random](const auto& list) {
        return list[static_cast<size_t>(Whole(random, 0, static_cast<int>(list.size())))];
    };
    for (int level = 0; level < NumberLevel; ++level) {
        DecorLevelInfo info;
        info.MainMaterial = draw(AllMaterial);
        for (int p = 0; p < NumDecorProp; ++p) {
            DecorPropItem item;
            // NumDecorProp includes the grass slot, so 5 means one grass kind and four prop draws.
            // The same prop can be drawn twice for one chapter.
            if (p == 0) {
                item.PropPrefab = draw(AllGrass);
                item.SpawnNum = kGrassPieces;
            } else {
                item.PropPrefab = draw(AllDecorItem);
                item.SpawnNum = WholeBetween(random, kFewestProps, kMostProps);
            }
            info.ListdecorPropItems.push_back(std::move(item));
        }
        ListDecorData.push_back(std::move(info));
    }
}
