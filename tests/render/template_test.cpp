/*
 * Checks that a model described only as JSON comes through loading and instantiation with its
 * settings intact. The fixture writes the template into a temporary data directory and points
 * Paths there, so the test can load it by name like any other prefab. The test then makes a copy,
 * inspects its parts and runs one frame to see animation and particles at work.
 */
#include <filesystem>
#include <fstream>

#include "platform/anim/Animator.h"
#include "platform/data/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/World.h"
#include "render/RenderFixture.h"

namespace rs::test {
namespace {

// A composite model written as data: hull and turret meshes, a muzzle effect and an animation.
const char* kTankTemplate = R"({"template": {
  "name": "Tank",
  "components": [
    {"type": "MeshRenderer", "fields": {"mesh": 0, "material": {"color": {"x": 0.2, "y": 0.6, "z": 0.2, "w": 1},
                                                                  "mainTextureScale": {"x": 2, "y": 3}}}},
    {"type": "Animator", "fields": {"clips": [{"name": "Recoil", "length": 0.5, "loop": false,
        "tracks": [{"path": "Turret", "property": 0, "times": [0, 0.5],
                    "values": [{"x": 0, "y": 1, "z": 0}, {"x": 0, "y": 1, "z": -0.4}]}],
        "events": [{"time": 0.25, "function": "Fire"}]}]}}
  ],
  "children": [
    {"name": "Turret", "position": {"x": 0, "y": 1, "z": 0},
     "components": [{"type": "MeshRenderer", "fields": {"mesh": 2, "material": {"color": {"x": 1, "y": 0, "z": 0, "w": 1}}}}],
     "children": [{"name": "Muzzle", "position": {"x": 0, "y": 0, "z": 1},
                   "components": [{"type": "ParticleSystem", "fields": {"startSize3D": true,
                       "startSizeXYZ": {"x": 1, "y": 2, "z": 3}, "shape": 3,
                       "bursts": [{"time": 0, "count": 7}], "rateOverTime": 0}}]}]}
  ]}})";

class TemplateTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        previousDataDir = Paths::dataDir();
        dataDir = std::filesystem::temp_directory_path() / "rs_render_template_test";
        std::filesystem::create_directories(dataDir / "Prefab");
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before anything loads it.
        std::ofstream(dataDir / "Prefab" / "Tank.json") << kTankTemplate;
        Paths::SetDataDir(dataDir);
        // Dropped after the directory changes, so the test doesn't get assets loaded from the
        // previous one.
        Assets::UnloadAll();
    }
    void TearDown() override {
        // The base fixture is taken down first, then the loaded template goes, then the old
        // directory is restored. The files are deleted last, when Paths no longer points at them.
        HeadlessTest::TearDown();
        Assets::UnloadAll();
        Paths::SetDataDir(previousDataDir);
        std::filesystem::remove_all(dataDir);
    }

    std::filesystem::path dataDir;
    std::filesystem::path previousDataDir;
};

TEST_F(TemplateTest, CompositeModelFromDataKeepsEveryRenderAndAnimationSetting) {
    GameObject* prefab = Assets::LoadTemplate("Prefab/Tank");
    ASSERT_NE(prefab, nullptr);
    GameObject* tank = Instantiate(prefab);
    ASSERT_NE(tank, nullptr);
    const auto* hull = tank->GetComponent<MeshRenderer>();
    ASSERT_NE(hull, nullptr);
    // The data stores enum values as numbers: mesh 0 must mean Box, mesh 2 Cylinder and shape 3
    // Box. Renumbering an enum would change the meaning of existing templates.
    EXPECT_EQ(hull->mesh, PrimitiveType::Box);
    EXPECT_FLOAT_EQ(hull->material.color.g, 0.6f);
    EXPECT_EQ(hull->material.mainTextureScale, glm::vec2(2, 3));
    Transform* turret = tank->transform()->Find("Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->gameObject()->GetComponent<MeshRenderer>()->mesh, PrimitiveType::Cylinder);
    auto* muzzle = tank->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(muzzle, nullptr);
    EXPECT_EQ(muzzle->shape, ParticleShape::Box);
    EXPECT_EQ(muzzle->startSizeXYZ, glm::vec3(1, 2, 3));
    ASSERT_EQ(muzzle->bursts.size(), 1u);
    auto* animator = tank->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Recoil"), 0.5f);
    // One step of 0.25 s is half of the 0.5 s clip, so the turret's z is halfway from 0 to -0.4,
    // at -0.2. The burst at time zero falls into the same step and gives all 7 particles.
    Frames(1, 0.25f);
    EXPECT_EQ(muzzle->particleCount(), 7);
    EXPECT_NEAR(turret->localPosition().z, -0.2f, 1e-4f);
    EXPECT_EQ(prefab->GetComponent<MeshRenderer>()->material.color.g, 0.6f)
        << "the template itself is untouched";
}

}  // namespace
}  // namespace rs::test
