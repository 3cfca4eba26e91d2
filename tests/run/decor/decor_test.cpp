/*
 * Checks the arena decor end to end: a saved profile and an optional run request go in, and floor
 * colour, scattered pieces and boxes are read back from the decor component. Chapter c is given c
 * pieces of its own prop and a record naming floor c + 1, so a wrong chapter shows up in the
 * counts or the colour. Profile and request have to exist before MakeDecor, because the first
 * scatter happens in the frame it runs. Wave events then clear and renew the pieces. Further tests
 * cover placement under fixed draws, the seeded generator with its stored table, and two small
 * background helpers.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/framework/Unit.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "platform/data/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/RawImage.h"
#include "run/RunFixture.h"
#include "run/decor/AutoAdjustGrid.h"
#include "run/decor/BgOffset.h"
#include "run/decor/DecorDataWriter.h"
#include "run/decor/DecorObjectSpawn.h"
#include "run/decor/DecorTables.h"
#include "run/request/PlayModeControl.h"
#include "support/DevLogLines.h"

namespace run_test {
namespace {

constexpr const char* kDecorPart = "Scenes/MainGame/Decor";
// Marks a floor that nobody has touched: MakeDecor paints it on before the first frame, so a test
// that still reads this colour knows the decor left the floor alone.
const glm::vec4 kSceneFloor{0.1f, 0.2f, 0.3f, 1.0f};

// Every draw answers the same raw value.
class ConstantDraws : public rs::RandomSource {
public:
    // Ignoring Seed keeps the answer fixed whatever the code under test does, so a placement can
    // be worked out by hand from one raw value.
    explicit ConstantDraws(uint32_t value) : value_(value) {}
    uint32_t NextU32() override { return value_; }
    void Seed(uint64_t) override {}

private:
    uint32_t value_;
};

class DecorTest : public RunTest {
protected:
    // A profile on the given chapter whose records give chapter c the floor c + 1.
    void SaveProfile(int selectedChapter, bool withRecords = true) {
        // Starts from the stored profile and writes it back whole, so the fields not set here keep
        // their loaded values.
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = false;
        profile.CurrentSelectChapter = selectedChapter;
        profile.listChapter.clear();
        // With withRecords false the loop never runs and the profile is saved with an empty record
        // list, which is how the missing-record case is made.
        for (int chapter = 1; withRecords && chapter <= 20; ++chapter) {
            ChapterInfo info;
            info.chapterID = chapter;
            // The floor is one off from the chapter on purpose: chapter 2 names floor 3, so using
            // the chapter number itself as the floor index would fail the tests.
            info.LevelSpriteID = chapter + 1;
            info.ListReward.resize(3);
            profile.listChapter.push_back(info);
        }
        MyUserData::SaveUsetData(profile);
    }
    // Puts a run request into the world, to be called before MakeDecor. The level may differ from
    // the profile's chapter, which lets a test tell the two sources apart. The object stays until
    // the world is cleared in TearDown.
    void Request(MyPlayMode mode, int level) {
        PlayModeControl* request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request->_PlayMode = mode;
        request->LevelSelect = level;
    }
    // The run scene's decor part; chapter c scatters c pieces of one prop kind of its own.
    void MakeDecor() {
        const rs::GameObject* part = rs::Assets::LoadTemplate(kDecorPart);
        ASSERT_NE(part, nullptr);
        decor = rs::Instantiate(part)->GetComponent<DecorObjectSpawn>();
        ASSERT_NE(decor, nullptr);
        // The records name floors up to 21, for chapter 20, and FloorMaterial indexes the list
        // without a bound check, so the list has to be long enough before a test reads from it.
        ASSERT_GE(decor->AllMaterial.size(), 24u);
        decor->ListDecorData.clear();
        for (int chapter = 1; chapter <= 20; ++chapter) {
            DecorLevelInfo level;
            // The first entry stands for the grass. It names a prop here, yet the tests expect 50
            // pieces with grass names, so the prefab in this place is not the one that gets
            // scattered.
            level.ListdecorPropItems.push_back({decor->AllDecorItem[0], 50});
            // The modulo keeps the index inside the prop list. Two chapters may then share a prop,
            // but their piece counts still differ, so a mix-up is noticed either way.
            level.ListdecorPropItems.push_back(
                {decor->AllDecorItem[static_cast<size_t>(chapter) % decor->AllDecorItem.size()], chapter});
            decor->ListDecorData.push_back(level);
        }
        decor->MainBg->material.color = kSceneFloor;
        // The tables and the floor colour must be in place by now, since this frame makes the
        // first scatter and picks the floor.
        Frames(1);
    }
    // Repeats the index rule of MakeDecor; both must change together or the expected names no
    // longer match the tables.
    std::string PropOfChapter(int chapter) const {
        return decor->AllDecorItem[static_cast<size_t>(chapter) % decor->AllDecorItem.size()]->name();
    }
    // Placed pieces by name, the grass counted under one name.
    std::map<std::string, int> PlacedPieces() const {
        // Which grass prefab a piece uses is left to the decor, so the names are folded into one
        // key and only the total is compared. This relies on a placed piece carrying the name of
        // its prefab.
        std::set<std::string> grass;
        for (const auto& entry : decor->AllGrass) {
            grass.insert(entry->name());
        }
        std::map<std::string, int> pieces;
        for (const auto& piece : decor->ListSpawnedDecor) {
            EXPECT_TRUE(piece && piece->activeInHierarchy());
            ++pieces[grass.contains(piece->name()) ? std::string("grass") : piece->name()];
        }
        return pieces;
    }
    glm::vec4 Floor() const { return decor->MainBg->material.color; }
    glm::vec4 FloorMaterial(size_t index) const { return decor->AllMaterial[index].color; }
    // Counts by state and not by list size, because a broken box is switched off and must not be
    // counted.
    int ActiveBoxes() const {
        return static_cast<int>(
            std::count_if(decor->ListBox.begin(), decor->ListBox.end(),
                          [](const auto& box) { return box && box->activeInHierarchy(); }));
    }

    // Not owned: the component belongs to the world or, in the scene test, to the loaded scene,
    // and goes away with it.
    DecorObjectSpawn* decor = nullptr;
};

TEST_F(DecorTest, ADuelShowsTheDuelFloorAndNoDecor) {
    // Chapter 3 has both a record and a decor table, so the empty lists below come from the mode
    // and not from missing data.
    SaveProfile(3);
    Request(MyPlayMode::DuelMode, 3);
    MakeDecor();
    EXPECT_EQ(Floor(), FloorMaterial(DecorObjectSpawn::kDuelFloor));
    MyEventManager::OnNewWave();
    EXPECT_EQ(Floor(), FloorMaterial(DecorObjectSpawn::kDuelFloor));
    EXPECT_TRUE(decor->ListSpawnedDecor.empty());
    EXPECT_TRUE(decor->ListBox.empty());
}

class DecorFreeModeTest : public DecorTest, public ::testing::WithParamInterface<MyPlayMode> {};

// The same valid chapter 3 data is supplied as in the duel test, but here the floor must keep the
// marker colour as well, both at the start and after a new wave.
TEST_P(DecorFreeModeTest, ScattersNothingAndKeepsTheSceneFloor) {
    SaveProfile(3);
    Request(GetParam(), 3);
    MakeDecor();
    MyEventManager::OnNewWave();
    EXPECT_EQ(Floor(), kSceneFloor);
    EXPECT_TRUE(decor->ListSpawnedDecor.empty());
    EXPECT_TRUE(decor->ListBox.empty());
}

INSTANTIATE_TEST_SUITE_P(GoldBossTowerEvent, DecorFreeModeTest,
                         ::testing::Values(MyPlayMode::GoldMinerMode, MyPlayMode::BossMode,
                                           MyPlayMode::TowerMode, MyPlayMode::eventNoel));

TEST_F(DecorTest, AChallengeTakesPropsByItsNumberAndTheFloorOfTheSelectedChapter) {
    // The two numbers differ so each source can be seen: challenge 7 must give 7 props, while the
    // floor has to come from chapter 2. Taking both from one place would give 2 props or floor 8.
    SaveProfile(2);
    Request(MyPlayMode::Challenge1Mode, 7);
    MakeDecor();
    EXPECT_EQ(PlacedPieces(), (std::map<std::string, int>{{"grass", 50}, {PropOfChapter(7), 7}}));
    EXPECT_EQ(Floor(), FloorMaterial(3));  // chapter 2's record names floor 3
    EXPECT_EQ(ActiveBoxes(), 8);
}

TEST_F(DecorTest, WithoutARunRequestTheProfileChapterIsScattered) {
    // No request object is made, so the chapter in the profile decides both: 5 pieces of prop 5,
    // and floor 5 + 1 = 6.
    SaveProfile(5);
    MakeDecor();
    EXPECT_EQ(PlacedPieces(), (std::map<std::string, int>{{"grass", 50}, {PropOfChapter(5), 5}}));
    EXPECT_EQ(Floor(), FloorMaterial(6));
}

TEST_F(DecorTest, BoxesStayThroughTheWaveEndAndEachWaveAddsEight) {
    SaveProfile(4);
    Request(MyPlayMode::NomalMode, 4);
    MakeDecor();
    EXPECT_EQ(ActiveBoxes(), 8);
    // Copied first because the wave end empties the list. The pieces are then checked through the
    // copy: they must be inactive but still exist.
    const std::vector<rs::Ref<rs::GameObject>> scattered = decor->ListSpawnedDecor;
    MyEventManager::OnEndWave();
    EXPECT_TRUE(decor->ListSpawnedDecor.empty());
    EXPECT_TRUE(std::none_of(scattered.begin(), scattered.end(),
                             [](const auto& piece) { return piece->activeInHierarchy(); }));
    EXPECT_EQ(ActiveBoxes(), 8);
    MyEventManager::OnNewWave();
    // Boxes add up, 8 from the start and 8 from the new wave, while the pieces were cleared at the
    // wave end and so are back at one scatter of 50 grass and 4 props.
    EXPECT_EQ(ActiveBoxes(), 16);
    EXPECT_EQ(PlacedPieces(), (std::map<std::string, int>{{"grass", 50}, {PropOfChapter(4), 4}}));
    for (const auto& box : decor->ListBox) {
        const Corvex::Unit* unit = box->GetComponent<Corvex::Unit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->hitPointFull, DecorObjectSpawn::kBoxHitPoints);
        EXPECT_EQ(unit->hitPoint, DecorObjectSpawn::kBoxHitPoints);
    }
}

TEST_F(DecorTest, ABoxBreaksOnItsFourthHitPoint) {
    SaveProfile(1);
    MakeDecor();
    Frames(1);
    Corvex::Unit* box = decor->ListBox.front()->GetComponent<Corvex::Unit>();
    // Three hits of 1 must leave the box standing; the fourth, below, switches its object off.
    for (int hit = 0; hit < 3; ++hit) {
        box->ApplyDamage(1);
    }
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    box->ApplyDamage(1);
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
}

TEST_F(DecorTest, TheDirectorsFloorsAreTheBossRoomAndChapterFloors) {
    SaveProfile(6);
    MakeDecor();
    decor->ChangeBossTex();
    EXPECT_EQ(Floor(), FloorMaterial(DecorObjectSpawn::kBossFloor));
    decor->ChangeGreenTexMaterial();
    EXPECT_EQ(Floor(), FloorMaterial(DecorObjectSpawn::kRoomFloor));
    // Must return to the floor of the selected chapter's record, 6 + 1 = 7, after two other floors
    // were shown, and not to whichever floor came before.
    decor->resetTexMaterial();
    EXPECT_EQ(Floor(), FloorMaterial(7));
    ASSERT_TRUE(decor->StartBase);
    decor->DisableStartBase();
    EXPECT_FALSE(decor->StartBase->activeSelf());
}

TEST_F(DecorTest, ARoomClearsThePiecesAndShowsTheRoomFloor) {
    SaveProfile(2);
    MakeDecor();
    // The new wave adds a second scatter on top of the first, so the wave end has to clear the
    // pieces of both before the room floor is shown.
    MyEventManager::OnNewWave();
    MyEventManager::OnEndWave();
    decor->ChangeGreenTexMaterial();
    EXPECT_TRUE(decor->ListSpawnedDecor.empty());
    EXPECT_EQ(Floor(), FloorMaterial(DecorObjectSpawn::kRoomFloor));
}

TEST_F(DecorTest, TheRunSceneScattersTheStoredDecorOfTheSelectedChapter) {
    SaveProfile(9);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(1);
    decor = DecorObjectSpawn::_Instance.get();
    ASSERT_NE(decor, nullptr);
    ASSERT_EQ(decor->ListDecorData.size(), 20u);
    // Works out the expected total from the stored table. The grass uses its constant instead of
    // the table's first entry, so the loop starts at 1; props of 2, 4 and 5 pieces would add 11 to
    // the grass. Index 8 is chapter 9, as the list starts at chapter 1.
    int pieces = DecorObjectSpawn::kGrassPieces;
    const auto& items = decor->ListDecorData[8].ListdecorPropItems;
    for (size_t p = 1; p < items.size(); ++p) {
        pieces += items[p].SpawnNum;
    }
    EXPECT_EQ(static_cast<int>(decor->ListSpawnedDecor.size()), pieces);
    EXPECT_EQ(ActiveBoxes(), DecorObjectSpawn::kBoxesPerScatter);
    EXPECT_EQ(Floor(), FloorMaterial(10));
    EXPECT_TRUE(decor->StartBase->activeSelf());
}

// One kind of missing data and the fallback expected for it. The field propsOfChapter gives both
// the prop kind and its count, and logged is a part of the line that must appear.
struct MissingDataCase {
    const char* name;
    int selectedChapter;
    bool withRecords;
    int requestedLevel;  // 0: no run request
    size_t floor;
    int propsOfChapter;
    const char* logged;
};

class DecorMissingDataTest : public DecorTest, public ::testing::WithParamInterface<MissingDataCase> {};

TEST_P(DecorMissingDataTest, FallsBackAndSaysSo) {
    const MissingDataCase& c = GetParam();
    // Created before MakeDecor so it is there when the lines are written; inside this test the
    // name hides the fixture's own log.
    rs::test::DevLogLines log;
    SaveProfile(c.selectedChapter, c.withRecords);
    if (c.requestedLevel > 0) {
        Request(MyPlayMode::Challenge2Mode, c.requestedLevel);
    }
    MakeDecor();
    EXPECT_EQ(Floor(), FloorMaterial(c.floor));
    EXPECT_EQ(PlacedPieces(), (std::map<std::string, int>{
                                  {"grass", 50}, {PropOfChapter(c.propsOfChapter), c.propsOfChapter}}));
    EXPECT_GE(log.Count(c.logged), 1) << c.name;
}

// Without a matching record the floor falls back to index 0. The props fall back separately:
// chapter 21 and challenge 40 both use the last table, 20, and the challenge keeps floor 3 because
// chapter 2 still has its record. Tests are named by index since the descriptions contain spaces,
// which test names may not.
INSTANTIATE_TEST_SUITE_P(Cases, DecorMissingDataTest,
                         ::testing::Values(MissingDataCase{"a new profile without chapter records", 3, false,
                                                           0, 0, 3, "no chapter record"},
                                           MissingDataCase{"a selected chapter past the records", 21, true, 0,
                                                           0, 20, "no chapter record"},
                                           MissingDataCase{"a challenge past the decor entries", 2, true, 40,
                                                           3, 20, "no arena decor for chapter 40"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DecorTest, AFloorIndexPastTheMaterialsShowsTheFirstFloor) {
    rs::test::DevLogLines log;
    // Built by hand because SaveProfile can only name floors that exist. There is a single record,
    // and its index 99 must be reported exactly once.
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = false;
    profile.CurrentSelectChapter = 1;
    profile.listChapter.resize(1);
    profile.listChapter[0].LevelSpriteID = 99;
    MyUserData::SaveUsetData(profile);
    MakeDecor();
    EXPECT_EQ(Floor(), FloorMaterial(0));
    EXPECT_EQ(log.Count("no floor material 99"), 1);
}

// The expected x positions are in the order of placement, so the list shows which piece was the
// first to join a row.
struct RowCase {
    uint32_t raw;  // every draw's raw value
    int count;
    std::vector<float> xs;
};

class DecorRowTest : public DecorTest, public ::testing::WithParamInterface<RowCase> {};

// The highest draw puts every piece at x 44 and in a row whenever one may join it.
TEST_P(DecorRowTest, PiecesJoinARowOnlyAfterThreeArePlaced) {
    const RowCase& c = GetParam();
    // A bare component without the scene part, and no frame is run, so the list holds just the
    // pieces placed by the direct call to SpawnRandom.
    rs::GameObject* object = engine.world().CreateObject("Decor", nullptr);
    decor = object->AddComponent<DecorObjectSpawn>();
    ConstantDraws draws(c.raw);
    rs::Random::Install(&draws);
    decor->SpawnRandom(rs::Assets::LoadTemplate("Prefab_Corvex/Decor/Props/Rock"), c.count, 0);
    // Puts the fixture's source back before the local one goes out of scope, so that no pointer to
    // it stays installed.
    rs::Random::Install(&random);
    std::vector<float> xs;
    for (const auto& piece : decor->ListSpawnedDecor) {
        xs.push_back(piece->transform()->position().x);
        // The lowest draw lands on -45 and the highest on 44. Pieces in a row keep this z; only
        // their x moves on.
        EXPECT_EQ(piece->transform()->position().z, c.raw == 0 ? -45.0f : 44.0f);
    }
    EXPECT_EQ(xs, c.xs);
}

// With the highest draw three pieces stand at 44, then the fourth joins at 44 + 3 = 47 and the
// fifth at 47 + 3 = 50, past the drawn range. With the lowest draw no piece joins, even after
// three are placed.
INSTANTIATE_TEST_SUITE_P(Cases, DecorRowTest,
                         ::testing::Values(RowCase{0xFFFFFFFFu, 3, {44, 44, 44}},
                                           RowCase{0xFFFFFFFFu, 5, {44, 44, 44, 47, 50}},
                                           RowCase{0u, 5, {-45, -45, -45, -45, -45}}));

class DecorGeneratorTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Works on the component of the loaded template itself, without placing it in the world,
        // so no scatter gets in the way.
        decor = rs::Assets::Load<DecorObjectSpawn>(kDecorPart);
        ASSERT_NE(decor, nullptr);
    }
    // The generator writes into the shared template.
    void TearDown() override {
        // Drops the changed template so that the next test loads the part fresh from its data.
        rs::Assets::UnloadAll();
        RunTest::TearDown();
    }
    // Compares addresses, not names: a generated entry must point to the very prefab in the list.
    template <class T>
    static bool Holds(const std::vector<T>& list, const rs::GameObject* entry) {
        return std::any_of(list.begin(), list.end(),
                           [entry](const auto& item) { return item.get() == entry; });
    }

    DecorObjectSpawn* decor = nullptr;
};

TEST_F(DecorGeneratorTest, MakesGrassThenPropsForEveryChapter) {
    rs::MersenneSource source(3);
    decor->GenerateAllLevelDecor(source);
    ASSERT_EQ(decor->ListDecorData.size(), 20u);
    // Collects the counts of 20 chapters with 3 props each. Sixty draws from a fixed seed must hit
    // all four values and nothing outside them.
    std::set<int> counts;
    for (const DecorLevelInfo& level : decor->ListDecorData) {
        EXPECT_TRUE(
            std::any_of(decor->AllMaterial.begin(), decor->AllMaterial.end(),
                        [&level](const rs::Material& m) { return m.color == level.MainMaterial.color; }));
        ASSERT_EQ(level.ListdecorPropItems.size(), 4u);
        EXPECT_TRUE(Holds(decor->AllGrass, level.ListdecorPropItems[0].PropPrefab.get()));
        EXPECT_EQ(level.ListdecorPropItems[0].SpawnNum, 50);
        for (size_t p = 1; p < 4; ++p) {
            EXPECT_TRUE(Holds(decor->AllDecorItem, level.ListdecorPropItems[p].PropPrefab.get()));
            counts.insert(level.ListdecorPropItems[p].SpawnNum);
        }
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5})) << "both ends of 2 to 5 are drawn";
}

TEST_F(DecorGeneratorTest, TheCheckedInSeedRemakesTheStoredDecorExactly) {
    // Read in binary so that line ends are not translated, because the comparison is exact. Any
    // change to the draw order, the prefab lists or the text format makes this fail until the
    // stored table is generated again.
    std::ifstream stored(rs::Paths::dataDir() / (std::string(DecorTables::kPath) + ".json"),
                         std::ios::binary);
    ASSERT_TRUE(stored);
    std::stringstream text;
    text << stored.rdbuf();
    EXPECT_EQ(DecorDataWriter::GenerateFromSeed(*decor), text.str());
}

TEST_F(DecorGeneratorTest, DifferentSeedsGiveDifferentDecor) {
    rs::MersenneSource first(1);
    decor->GenerateAllLevelDecor(first);
    // Kept as text because the second run overwrites the same list.
    const std::string one = DecorDataWriter::DecorText(decor->ListDecorData);
    rs::MersenneSource second(2);
    decor->GenerateAllLevelDecor(second);
    EXPECT_NE(DecorDataWriter::DecorText(decor->ListDecorData), one);
}

class ArenaHelperTest : public RunTest {};

TEST_F(ArenaHelperTest, ScrollingMovesTheTextureRectangleBySpeedTimesTheStep) {
    rs::GameObject* object = engine.world().CreateObject("Bg", nullptr);
    rs::RawImage* image = object->AddComponent<rs::RawImage>();
    image->uvRect = {0.5f, 0.25f, 2.0f, 3.0f};
    BgOffset* scroll = object->AddComponent<BgOffset>();
    scroll->RawImage = image;
    scroll->speed = {0.1f, -0.2f};
    // Four steps of 0.25 s move x by 0.1 * 0.25 * 4 = 0.1, from 0.5 to 0.6, and y by -0.2, from
    // 0.25 to 0.05. The offset field holds a single step, 0.025 and -0.05, and the size of the
    // rectangle stays as it was.
    Frames(4, 0.25f);
    EXPECT_NEAR(image->uvRect.x, 0.6f, 1e-5f);
    EXPECT_NEAR(image->uvRect.y, 0.05f, 1e-5f);
    EXPECT_EQ(image->uvRect.z, 2.0f);
    EXPECT_EQ(image->uvRect.w, 3.0f);
    EXPECT_NEAR(scroll->offset.x, 0.025f, 1e-6f);
    EXPECT_NEAR(scroll->offset.y, -0.05f, 1e-6f);
    // The step is scaled game time, so a paused game must not scroll. TearDown sets the scale back
    // to 1.
    rs::Time::SetTimeScale(0);
    Frames(3, 0.25f);
    EXPECT_NEAR(image->uvRect.x, 0.6f, 1e-5f);
}

TEST_F(ArenaHelperTest, GridTilingFollowsTheObjectsScale) {
    rs::GameObject* object = engine.world().CreateObject("Grid", nullptr);
    object->transform()->SetLocalScale({4, 6, 1});
    rs::MeshRenderer* renderer = object->AddComponent<rs::MeshRenderer>();
    AutoAdjustGrid* grid = object->AddComponent<AutoAdjustGrid>();
    grid->gridSize = 0.5f;
    // Has no renderer to adjust; the frame below must get through it without failing.
    rs::GameObject* bare = engine.world().CreateObject("Bare", nullptr);
    bare->AddComponent<AutoAdjustGrid>();
    Frames(1);
    // Scale times grid size: 4 * 0.5 = 2 and 6 * 0.5 = 3.
    EXPECT_EQ(renderer->material.mainTextureScale, glm::vec2(2, 3));
}

}  // namespace
}  // namespace run_test
