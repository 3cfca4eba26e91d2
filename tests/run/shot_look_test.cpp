/*
 * Checks how each listed projectile template looks once fired: its size against its hit radius,
 * its direction of flight and its colour. A table of paths and sides feeds a parameterised test,
 * and a separate test scans the shipped JSON so that a new shot template cannot be left out of the
 * table. Each case spawns its shot from a turned muzzle, runs a few frames, measures either the
 * meshes or the beam's line, and compares the colours with its side's band and with those found on
 * unit templates.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "RunFixture.h"
#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/Unit.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/AuthoredFile.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Paths.h"
#include "run/bosses/MyShootObject.h"
#include "run/tank/TankModel.h"

namespace run_test {
namespace {

using Corvex::ShootObject;

enum class Side { Player, Enemy };

struct ShotCase {
    const char* path;
    Side side;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the path for a failing
// case; without it the parameter would be shown as raw bytes.
void PrintTo(const ShotCase& c, std::ostream* out) {
    *out << c.path;
}

const std::vector<ShotCase>& ShippedShots() {
    static const std::vector<ShotCase> shots = {
        {"Prefab_Corvex/DefaultShootObject", Side::Player},
        {"Prefab_Corvex/Shots/Player/Bullet", Side::Player},
        {"Prefab_Corvex/Shots/Player/Flame", Side::Player},
        {"Prefab_Corvex/Shots/Player/HellShell", Side::Player},
        {"Prefab_Corvex/Shots/Player/IceShell", Side::Player},
        {"Prefab_Corvex/Shots/Player/Laser", Side::Player},
        {"Prefab_Corvex/Shots/Player/Missile", Side::Player},
        {"Prefab_Corvex/Shots/Player/Shell", Side::Player},
        {"Prefab_Corvex/Shots/Enemy/Bullet", Side::Enemy},
        {"Prefab_Corvex/Shots/Enemy/HomingOrb", Side::Enemy},
        {"Prefab_Corvex/Hazards/BossBullet", Side::Enemy},
        {"Prefab_Corvex/Hazards/PiercingBossBullet", Side::Enemy},
    };
    return shots;
}

// The resource paths of every shipped template under Prefab_Corvex whose file names one of the types.
std::vector<std::string> TemplatesNaming(const std::vector<std::string>& types) {
    const std::filesystem::path root = rs::Paths::dataDir();
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefab_Corvex")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const nlohmann::json file = rs::AuthoredFile::Parse(entry.path().string());
        if (!file.is_object() || !file.contains("template")) {
            continue;
        }
        // dump() without an indent writes no spaces, so the exact text "type":"Unit" can be
        // searched for at any depth. The closing quote keeps Unit from matching UnitAI.
        const std::string text = file.dump();
        const bool names = std::any_of(types.begin(), types.end(), [&text](const std::string& type) {
            return text.find("\"type\":\"" + type + "\"") != std::string::npos;
        });
        if (names) {
            std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
            relative.replace_extension();
            found.push_back(relative.generic_string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Hue in degrees (0-360), saturation and value of an RGB colour.
glm::vec3 Hsv(const glm::vec3& rgb) {
    const float high = std::max({rgb.r, rgb.g, rgb.b});
    const float low = std::min({rgb.r, rgb.g, rgb.b});
    const float span = high - low;
    float hue = 0;
    if (span > 0) {
        if (high == rgb.r) {
            // Adding 6 before fmod keeps the hue from going negative when blue exceeds green: (1,
            // 0, 0.5) gives -0.5 + 6 = 5.5, so 330 degrees and not -30.
            hue = 60 * std::fmod((rgb.g - rgb.b) / span + 6, 6.0f);
        } else if (high == rgb.g) {
            hue = 60 * ((rgb.b - rgb.r) / span + 2);
        } else {
            hue = 60 * ((rgb.r - rgb.g) / span + 4);
        }
    }
    // Black has high = 0 and would divide by zero, so its saturation is set to 0; a grey has span
    // 0 and keeps hue 0.
    return {hue, high > 0 ? span / high : 0, high};
}

// Player shots glow cyan, enemy shots magenta: bright, saturated, each in its own band of hues.
bool OfSide(const glm::vec3& rgb, Side side) {
    // For example (0.2, 0.9, 1) has saturation 0.8, value 1 and hue 60 * (-0.7 / 0.8 + 4) = 187.5,
    // which passes for Player and fails for Enemy.
    const glm::vec3 hsv = Hsv(rgb);
    const bool vivid = hsv.y >= 0.4f && hsv.z >= 0.8f;
    return vivid && (side == Side::Player ? hsv.x >= 165 && hsv.x <= 200 : hsv.x >= 285 && hsv.x <= 320);
}

// Every colour a unit of the shipped data is drawn in: tanks, tank models, enemies, bosses, boxes.
const std::vector<glm::vec3>& UnitColours() {
    static const std::vector<glm::vec3> colours = [] {
        std::vector<glm::vec3> all;
        for (const std::string& path : TemplatesNaming({"Unit", "UnitAI", "UnitPlayer", "TankModel"})) {
            const rs::GameObject* root = rs::Assets::LoadTemplate(path);
            // The text search only narrows the files down; a template whose loaded objects hold
            // neither a Unit nor a TankModel adds no colours.
            if (root == nullptr || (root->GetComponentInChildren<Corvex::Unit>(true) == nullptr &&
                                    root->GetComponentInChildren<TankModel>(true) == nullptr)) {
                continue;
            }
            for (const auto* mesh : root->GetComponentsInChildren<rs::MeshRenderer>(true)) {
                all.emplace_back(mesh->material.color);
            }
            for (const auto* sprite : root->GetComponentsInChildren<rs::SpriteRenderer>(true)) {
                all.emplace_back(sprite->color);
            }
        }
        return all;
    }();
    return colours;
}

// How much of the world a shot's meshes cover along its flight, across it and upward.
struct Extent {
    float along = 0;
    float across = 0;
    float up = 0;
};

// Projects each vertex on three axes: flight, the horizontal side and up. flight must have length
// 1 and must not be vertical, or the cross product is zero and normalising it gives no usable
// axis. A shot without meshes leaves low and high at their start values, so each size is about
// -2e9 and the caller's lower bound on the width fails.
Extent MeshExtent(const rs::GameObject& shot, const glm::vec3& flight) {
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 side = glm::normalize(glm::cross(up, flight));
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const auto* mesh : shot.GetComponentsInChildren<rs::MeshRenderer>()) {
        const glm::mat4 toWorld = mesh->transform()->localToWorldMatrix();
        for (const glm::vec3& vertex : rs::MeshFactory::Shared(mesh->mesh).positions) {
            const glm::vec3 world(toWorld * glm::vec4(vertex, 1));
            const glm::vec3 axes(glm::dot(world, flight), glm::dot(world, side), glm::dot(world, up));
            low = glm::min(low, axes);
            high = glm::max(high, axes);
        }
    }
    const glm::vec3 size = high - low;
    return {size.x, size.y, size.z};
}

class ShotLookTest : public RunTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    void SetUp() override {
        RunTest::SetUp();
        rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        muzzle = rs::GameObject::Create("Muzzle")->transform();
        muzzle->SetPosition({0, 1, 0});
        // The 35 degree yaw points the flight away from the world axes, so a mesh that did not
        // turn with the muzzle would be measured askew.
        muzzle->SetRotation(rs::Math::Euler(0, kYaw, 0));
    }

    // Fires the template from the muzzle and returns its direction of flight over the last frame.
    glm::vec3 Fire(rs::GameObject& shotTemplate, rs::GameObject*& shot) {
        shot = ObjectPoolManager::Spawn(&shotTemplate, muzzle->position(), muzzle->rotation());
        if (auto* bullet = shot->GetComponent<MyShootObject>()) {
            bullet->Launch(8);
        } else {
            Corvex::AttackStats stats;
            shot->GetComponent<ShootObject>()->Shoot(Corvex::Arx::GetLayerPlayer(), 30, muzzle,
                                                     Corvex::AttackInstance(nullptr, stats), std::nullopt);
        }
        // Two frames pass first so that the returned step is taken in flight, not at the launch.
        Frames(2, 0.02f);
        const glm::vec3 before = shot->transform()->position();
        Frames(1, 0.02f);
        return shot->transform()->position() - before;
    }

    static constexpr float kYaw = 35;
    rs::PhysicsWorld physics{engine};
    rs::Transform* muzzle = nullptr;
};

// The check runs one way: a shipped template missing from the table fails here, while a table
// entry without a template fails on the null check in the look test.
TEST(ShotTemplates, TheTableHoldsEveryShippedShot) {
    std::set<std::string> listed;
    for (const ShotCase& c : ShippedShots()) {
        listed.insert(c.path);
    }
    for (const std::string& path : TemplatesNaming({"ShootObject", "MyShootObject"})) {
        EXPECT_TRUE(listed.contains(path)) << path << " is a shot the look test does not cover";
    }
}

TEST_P(ShotLookTest, IsDrawnAboutItsHitSizeAlongItsFlightInItsSidesColour) {
    const ShotCase& c = GetParam();
    rs::GameObject* shotTemplate = rs::Assets::LoadTemplate(c.path);
    ASSERT_NE(shotTemplate, nullptr);
    const auto* shootObject = shotTemplate->GetComponent<ShootObject>();
    const auto* body = shotTemplate->GetComponent<rs::SphereCollider>();
    // The hit radius comes from the ShootObject when there is one, else from the sphere collider;
    // with neither it is 0 and the next assertion stops the test. A radius of 0.2 gives a hit size
    // of 0.4, so a mesh shot may be 0.3 to 0.6 wide and at most 1.2 long.
    const float hitRadius = shootObject != nullptr ? shootObject->hitRadius : body ? body->radius : 0;
    ASSERT_GT(hitRadius, 0);
    const float hitSize = 2 * hitRadius;

    rs::GameObject* shot = nullptr;
    std::vector<glm::vec3> colours;
    if (shootObject != nullptr && shootObject->type == Corvex::_SOType::Beam) {
        Fire(*shotTemplate, shot);
        const auto* line = shot->GetComponent<rs::LineRenderer>();
        ASSERT_NE(line, nullptr);
        const std::vector<glm::vec3> points = line->WorldPoints();
        // The direction is taken from the first to the last point, so two are needed; a dot
        // product above 0.999 allows about 2.5 degrees of deviation.
        ASSERT_GE(points.size(), 2u);
        const glm::vec3 drawn = glm::normalize(points.back() - points.front());
        EXPECT_GT(glm::dot(drawn, muzzle->forward()), 0.999f) << "the beam runs out of the muzzle";
        for (const float width : {line->startWidth, line->endWidth}) {
            EXPECT_GE(width, 0.5f * hitSize);
            EXPECT_LE(width, 1.5f * hitSize);
        }
        colours = {glm::vec3(line->startColor), glm::vec3(line->endColor)};
    } else {
        const glm::vec3 step = Fire(*shotTemplate, shot);
        // A shot that stands still has no direction to normalise; 0.01 over a 0.02 s frame means
        // more than half a unit a second.
        ASSERT_GT(glm::length(step), 0.01f) << "the shot flies";
        const glm::vec3 flight = glm::normalize(step);
        EXPECT_NEAR(flight.y, 0, 1e-3f);
        const Extent seen = MeshExtent(*shot, flight);
        EXPECT_GE(seen.across, 0.75f * hitSize) << "as wide as what it hits with";
        EXPECT_LE(seen.across, 1.5f * hitSize);
        EXPECT_LE(seen.along, 3 * hitSize);
        EXPECT_GE(seen.along, 1.5f * seen.across) << "longer along its flight than across it";
        EXPECT_LE(seen.up, seen.across * 1.01f) << "lying flat, not standing";
        for (const auto* mesh : shot->GetComponentsInChildren<rs::MeshRenderer>()) {
            colours.emplace_back(mesh->material.color);
        }
    }

    // The loops below would pass on empty lists, so both lists must hold something first.
    ASSERT_FALSE(colours.empty()) << "the shot is drawn";
    ASSERT_FALSE(UnitColours().empty());
    for (const glm::vec3& colour : colours) {
        EXPECT_TRUE(OfSide(colour, c.side)) << "colour " << colour.r << " " << colour.g << " " << colour.b;
        for (const glm::vec3& unit : UnitColours()) {
            EXPECT_GE(glm::distance(colour, unit), 0.3f)
                << "too close to a unit's " << unit.r << " " << unit.g << " " << unit.b;
        }
        // The hue bands are disjoint, so this adds a failure only if the bands in OfSide are
        // changed to overlap.
        EXPECT_FALSE(OfSide(colour, c.side == Side::Player ? Side::Enemy : Side::Player));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedShots, ShotLookTest, ::testing::ValuesIn(ShippedShots()),
                         [](const auto& info) {
                             // Test names may hold no slash, so Prefab_Corvex/Shots/Player/Bullet
                             // becomes Shots_Player_Bullet. The names must also be unique, and
                             // each path must begin with the prefix cut off here.
                             std::string name = info.param.path;
                             name = name.substr(std::string("Prefab_Corvex/").size());
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

}  // namespace
}  // namespace run_test
