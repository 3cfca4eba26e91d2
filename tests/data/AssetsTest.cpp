#include <gtest/gtest.h>

#include <fstream>
#include "TestComponents.h"

#include "TempDir.h"
#include "platform/data/Assets.h"
#include "platform/data/TemplateWriter.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/World.h"
#include "support/TestPaths.h"

using datatest::Barrel;
using datatest::TankList;
using datatest::Turret;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = rs::Paths::dataDir();
        rs::Paths::SetDataDir(std::filesystem::path(rs_test::SourceDir()) / "data" / "fixtures");
        rs::Assets::UnloadAll();
    }
    void TearDown() override {
        rs::Assets::UnloadAll();
        rs::Paths::SetDataDir(saved_);
    }

    std::filesystem::path saved_;
};

}  // namespace

TEST_F(AssetsTest, LoadsReturnTheSameObjectEveryTime) {
    rs::GameObject* first = rs::Assets::LoadTemplate("Prefab_Test/Tank");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rs::Assets::LoadTemplate("Prefab_Test/Tank"), first);
    EXPECT_EQ(rs::Assets::Load<Turret>("Prefab_Test/Tank"), first->GetComponent<Turret>());
    TankList* list = rs::Assets::Load<TankList>("DB_Test/Tanks");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rs::Assets::Load<TankList>("DB_Test/Tanks"), list);
}

TEST_F(AssetsTest, MissingOrWrongKindAssetAnswersNone) {
    EXPECT_EQ(rs::Assets::LoadTemplate("Prefab_Test/Nothing"), nullptr);
    EXPECT_EQ(rs::Assets::Load<TankList>("DB_Test/Nothing"), nullptr);
    EXPECT_EQ(rs::Assets::Load<TankList>("DB_Test/Broken"), nullptr);
    EXPECT_EQ(rs::Assets::LoadTemplate("DB_Test/Tanks"), nullptr);       // a record, not a template
    EXPECT_EQ(rs::Assets::Load<TankList>("Prefab_Test/Tank"), nullptr);  // a template, not a record
    EXPECT_EQ(rs::Assets::Load<Turret>("Prefab_Test/Shot"), nullptr);    // no Turret on its root
    ASSERT_NE(rs::Assets::Load<TankList>("DB_Test/Tanks"), nullptr);
    EXPECT_EQ(rs::Assets::Load<datatest::Chapter>("DB_Test/Tanks"), nullptr);  // loaded as another type
}

TEST_F(AssetsTest, TemplateCarriesObjectsComponentsAndFieldValues) {
    rs::GameObject* tank = rs::Assets::LoadTemplate("Prefab_Test/Tank");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->name(), "Tank");
    EXPECT_EQ(tank->tag(), "Player");
    EXPECT_EQ(tank->layer(), 8);
    EXPECT_FALSE(tank->activeInHierarchy());  // templates never run
    EXPECT_EQ(tank->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(tank->transform()->localEulerAngles().y, 90, 1e-3);
    const Turret* turret = tank->GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(tank->components().size(), 1u);  // the unknown type is skipped
    EXPECT_EQ(turret->damage, 12);
    EXPECT_FLOAT_EQ(turret->cooldown, 0.25f);
    EXPECT_TRUE(turret->homing);
    EXPECT_EQ(turret->rarity, datatest::Rarity::EPIC);
    EXPECT_EQ(turret->offset, glm::vec3(0.5f, 0, -1));
    ASSERT_EQ(turret->levels.size(), 2u);
    EXPECT_EQ(turret->levels[0].Stars, std::vector<int>{3});
    rs::Transform* barrelObject = tank->transform()->Find("Head/Barrel");
    ASSERT_NE(barrelObject, nullptr);
    EXPECT_EQ(turret->barrel.get(), barrelObject->gameObject()->GetComponent<Barrel>());
    EXPECT_FALSE(turret->barrel->enabled());
    EXPECT_FLOAT_EQ(turret->barrel->length, 3.5f);
    EXPECT_EQ(turret->muzzle.get(), tank->transform()->Find("Head/Barrel/Muzzle")->gameObject());
    EXPECT_FALSE(turret->muzzle->activeSelf());
    EXPECT_EQ(turret->pivot.get(), tank->transform()->Find("Head"));
    ASSERT_EQ(turret->spares.size(), 3u);
    EXPECT_EQ(turret->spares[0].get(), turret->barrel.get());
    EXPECT_EQ(turret->spares[1].get(), nullptr);
    EXPECT_EQ(turret->spares[2].get(), nullptr);  // the root holds no Barrel
    ASSERT_TRUE(turret->shot);
    EXPECT_EQ(turret->shot.get(), rs::Assets::Load<Barrel>("Prefab_Test/Shot"));
}

TEST_F(AssetsTest, RecordAssetPointsAtTemplatesByPath) {
    const TankList* list = rs::Assets::Load<TankList>("DB_Test/Tanks");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->version, 3);
    ASSERT_EQ(list->turrets.size(), 2u);
    EXPECT_EQ(list->turrets[0].get(), rs::Assets::Load<Turret>("Prefab_Test/Tank"));
    EXPECT_EQ(list->turrets[1].get(), nullptr);
    ASSERT_EQ(list->chapters.size(), 2u);
    EXPECT_TRUE(list->chapters[0].IsUnlock);
}

TEST_F(AssetsTest, InstantiatedCopiesAreIndependentAndPointIntoThemselves) {
    rs::Engine engine;
    rs::GameObject* tank = rs::Assets::LoadTemplate("Prefab_Test/Tank");
    ASSERT_NE(tank, nullptr);
    rs::GameObject* a = rs::Instantiate(tank);
    rs::GameObject* b = rs::Instantiate(tank);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->activeInHierarchy());
    Turret* ta = a->GetComponent<Turret>();
    Turret* tb = b->GetComponent<Turret>();
    ASSERT_TRUE(ta && tb);
    EXPECT_EQ(ta->damage, 12);
    EXPECT_EQ(ta->levels.size(), 2u);
    // Inner references point into each copy, never into the template or the other copy.
    EXPECT_EQ(ta->barrel.get(), a->transform()->Find("Head/Barrel")->gameObject()->GetComponent<Barrel>());
    EXPECT_EQ(tb->barrel.get(), b->transform()->Find("Head/Barrel")->gameObject()->GetComponent<Barrel>());
    EXPECT_NE(ta->barrel.get(), tb->barrel.get());
    EXPECT_EQ(ta->muzzle.get(), a->transform()->Find("Head/Barrel/Muzzle")->gameObject());
    EXPECT_EQ(ta->pivot.get(), a->transform()->Find("Head"));
    EXPECT_EQ(ta->spares[0].get(), ta->barrel.get());
    // A reference to another template stays on that template.
    EXPECT_EQ(ta->shot.get(), rs::Assets::Load<Barrel>("Prefab_Test/Shot"));
    ta->damage = 99;
    ta->levels.clear();
    ta->barrel->length = 7;
    EXPECT_EQ(tb->damage, 12);
    EXPECT_EQ(tb->levels.size(), 2u);
    EXPECT_FLOAT_EQ(tb->barrel->length, 3.5f);
    EXPECT_EQ(tank->GetComponent<Turret>()->damage, 12);
    // Copying a live object copies its current values.
    rs::GameObject* c = rs::Instantiate(a);
    EXPECT_EQ(c->GetComponent<Turret>()->damage, 99);
    EXPECT_FLOAT_EQ(c->GetComponent<Turret>()->barrel->length, 7);
}

TEST_F(AssetsTest, WrittenTemplateLoadsBackTheSameTree) {
    rs::GameObject* tank = rs::Assets::LoadTemplate("Prefab_Test/Tank");
    ASSERT_NE(tank, nullptr);
    const std::string json = rs::TemplateWriter::ToJson(*tank);
    TempDir data;
    std::filesystem::copy(rs::Paths::dataDir(), data.path(), std::filesystem::copy_options::recursive);
    std::ofstream(data.path() / "Prefab_Test" / "Written.json") << json;
    rs::Paths::SetDataDir(data.path());
    rs::Assets::UnloadAll();
    rs::GameObject* written = rs::Assets::LoadTemplate("Prefab_Test/Written");
    ASSERT_NE(written, nullptr) << json;
    EXPECT_EQ(written->name(), "Tank");
    EXPECT_EQ(written->layer(), 8);
    EXPECT_EQ(written->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(written->transform()->localEulerAngles().y, 90, 1e-3);
    const Turret* turret = written->GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->damage, 12);
    EXPECT_EQ(turret->rarity, datatest::Rarity::EPIC);
    ASSERT_EQ(turret->levels.size(), 2u);
    EXPECT_EQ(turret->levels[0].Stars, std::vector<int>{3});
    rs::Transform* barrel = written->transform()->Find("Head/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->localScale(), glm::vec3(2));
    EXPECT_EQ(turret->barrel.get(), barrel->gameObject()->GetComponent<Barrel>());
    EXPECT_FALSE(turret->barrel->enabled());
    EXPECT_EQ(turret->muzzle.get(), written->transform()->Find("Head/Barrel/Muzzle")->gameObject());
    EXPECT_FALSE(turret->muzzle->activeSelf());
    EXPECT_EQ(turret->pivot.get(), written->transform()->Find("Head"));
    EXPECT_EQ(turret->shot.get(), rs::Assets::Load<Barrel>("Prefab_Test/Shot"));
}

TEST_F(AssetsTest, OddlyWrittenTemplateStillLoadsWhatItCan) {
    rs::GameObject* odd = rs::Assets::LoadTemplate("Prefab_Test/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->name(), "Odd");
    EXPECT_EQ(odd->layer(), 0);
    EXPECT_EQ(odd->transform()->childCount(), 1);
    ASSERT_EQ(odd->components().size(), 2u);
    const Barrel* barrel = odd->GetComponent<Barrel>();
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(barrel->enabled());
    EXPECT_FLOAT_EQ(barrel->length, 1);
    const Turret* turret = odd->GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->barrel.get(), nullptr);
    EXPECT_EQ(turret->shot.get(), nullptr);
    ASSERT_EQ(turret->spares.size(), 2u);
    EXPECT_EQ(turret->spares[1].get(), barrel);  // a template may name itself
}
