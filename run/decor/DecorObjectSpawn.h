#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/UserData.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Ref.h"
#include "run/decor/DecorLevelInfo.h"

// The arena's look: the floor material of the chapter or the situation, the grass and props
// scattered anew for every fight, and the breakable boxes that stay until destroyed.
class DecorObjectSpawn : public rs::Component {
    RS_COMPONENT(DecorObjectSpawn, rs::Component)
public:
    static constexpr int kDuelFloor = 13;
    static constexpr int kRoomFloor = 20;
    static constexpr int kBossFloor = 23;
    static constexpr int kGrassPieces = 50;
    static constexpr int kFewestProps = 2;
    static constexpr int kMostProps = 5;
    static constexpr float kGrassHeight = 1;
    static constexpr float kPropHeight = 0;
    static constexpr int kBoxesPerScatter = 8;
    static constexpr float kBoxHitPoints = 4;
    static constexpr int kRowAfterPieces = 3;   // pieces already placed before one may join a row
    static constexpr int kRowChanceAbove = 80;  // a draw 0..99 above this puts the piece in a row
    static constexpr float kRowStep = 3;

    static inline rs::Ref<DecorObjectSpawn> _Instance;

    std::vector<rs::Material> AllMaterial;  // 13 duel, 20 room, 23 boss; chapters by LevelSpriteID
    std::vector<rs::Ref<rs::GameObject>> AllDecorItem;
    std::vector<rs::Ref<rs::GameObject>> AllGrass;
    std::vector<rs::Ref<rs::GameObject>> AllBoxProps;  // each carries a Unit
    int NumberLevel = 10;
    int NumDecorProp = 4;
    int SpawnRange = 45;
    std::vector<DecorLevelInfo> ListDecorData;  // chapter number - 1 as index
    std::vector<rs::Ref<rs::GameObject>> ListSpawnedDecor;
    std::vector<rs::Ref<rs::GameObject>> ListBox;
    rs::Ref<rs::GameObject> StartBase;
    rs::Ref<rs::MeshRenderer> MainBg;
    // Where the generated per-chapter decor is stored, read when the list above is left empty.
    std::string DecorDataPath = "ListData/AllLevelDecor";
    uint64_t GeneratorSeed = 1;
    RS_FIELDS(RS_F(AllMaterial), RS_F(AllDecorItem), RS_F(AllGrass), RS_F(AllBoxProps), RS_F(NumberLevel),
              RS_F(NumDecorProp), RS_F(SpawnRange), RS_F(ListDecorData), RS_F(ListSpawnedDecor),
              RS_F(ListBox), RS_F(StartBase), RS_F(MainBg), RS_F(DecorDataPath), RS_F(GeneratorSeed))

    UserData _userData;

    // Scatters the decor the run's mode shows (first frame and each new wave announcement).
    void DecorGenerate();
    void StartGenerateDecor();
    void SpawnRandom(rs::GameObject* prefab, int count, float height);
    void SpawnBoxRandom(rs::GameObject* prefab, int count, float height);
    // Returns every placed grass piece and prop to the pool (fight end); boxes stay.
    void ClearDecor();

    // Floors the wave director asks for.
    void ChangeBossTex();
    void ChangeGreenTexMaterial();
    void resetTexMaterial();
    void ChangeDuelBg();
    void DisableStartBase();

    // The chapter whose props are scattered: the run request's level, else the profile's chapter.
    int GetLevelID() const;
    // The floor index of the profile's selected chapter; the first floor when its record is missing.
    int ChapterFloorIndex() const;

    // Design-time: remakes ListDecorData for NumberLevel chapters, drawing from random.
    void GenerateAllLevelDecor(rs::RandomSource& random);
    // Fills ListDecorData from DecorDataPath; false (list left as it was) when it cannot be read.
    bool LoadDecorData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetFloor(int index);
};
