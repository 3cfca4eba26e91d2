/*
 * Exercises the player's tank model and the small components around it: choosing the model from
 * the equipped item, turret aiming, barrel recoil, track scrolling, breaking boxes, spinning
 * parts, and helpers that follow the player. The fixture adds a tween system to the engine, and
 * the model tests fill the saved inventory before they build a holder, because the holder picks
 * its model as it is activated. Time advances through explicit frames, so positions and durations
 * can be compared with tight tolerances.
 */
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/framework/UnitAI.h"
#include "core/framework/db/Effect.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "run/ControllerFixture.h"
#include "run/tank/FollowPlayer.h"
#include "run/tank/TankBoxCol.h"
#include "run/tank/TankModelControl.h"
#include "run/tank/TankWheelFxControl.h"
#include "run/tank/TrailFix.h"
#include "run/tank/UiFollowTest.h"
#include "run/tank/UnitPartRotate.h"

namespace run_test {

// A breakable box's pickup: counts the drops asked of it.
class CountingBoxDrop : public rs::Component, public Corvex::BoxDropHook {
    RS_COMPONENT(CountingBoxDrop, rs::Component)
public:
    int drops = 0;
    RS_FIELDS(RS_F(drops))
    void SpawnDropObj() override { ++drops; }
};
RS_REGISTER_COMPONENT(CountingBoxDrop);

namespace {

// A fine step is needed to time the recoil: the tolerance of 0.01 s used below equals six of these
// frames.
constexpr float kFrame = 1.0f / 600.0f;

class TankModelTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        engine.AddSystem(&tweens);
    }
    void TearDown() override {
        // Objects go first, while the tween system is still in the engine, and the system is
        // removed before this member is destroyed with the fixture.
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        ControllerTest::TearDown();
    }

    int AddWeapon(EWeaponType kind) {
        return AddCatalogueItem(EItemType::Weapon, EAttibute::Att, 5, {}, kind);
    }
    // RotationObj is set while the object is inactive; activating it makes the holder choose its
    // model, so items have to be equipped before this is called. The tests read ActiveTank
    // straight afterwards, without running a frame.
    TankModelControl* MakeHolder() {
        rs::GameObject* object = rs::GameObject::Create("ModelHolder");
        object->SetActive(false);
        aim = rs::GameObject::Create("RotationObj")->transform();
        auto* holder = object->AddComponent<TankModelControl>();
        holder->RotationObj = aim;
        object->SetActive(true);
        return holder;
    }
    // The index must lie within allTankModels. The tests expect 2 for HellFire, 3 for LaserBeam
    // and 0 as the fallback.
    const TankModel* ModelOf(int tankModelIndex) const {
        return database->allTankModels[static_cast<size_t>(tankModelIndex)]->GetComponent<TankModel>();
    }
    // What the barrel did over the given time: its farthest move from rest, how many strokes went
    // past half of the expected reach, its largest tilt and when it last stood off its rest pose.
    struct Stroke {
        float reach = 0;
        int strokes = 0;
        float tilt = 0;  // degrees
        float lastMoved = 0;
    };
    // Runs the frames itself and samples the barrel after each one. expectedReach must be
    // positive, since half of it is the line between in and out when strokes are counted. The rest
    // pose has to be read before the shot is fired.
    Stroke Watch(const rs::Transform& barrel, const glm::vec3& rest, const glm::quat& restRotation,
                 float expectedReach, float seconds) {
        Stroke seen;
        bool out = false;
        for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
            Frames(1, kFrame);
            const float offset = glm::distance(barrel.localPosition(), rest);
            const float turn = glm::degrees(glm::angle(glm::inverse(restRotation) * barrel.localRotation()));
            // glm::angle can report a small turn as nearly 360 degrees, because a quaternion and
            // its negative mean the same rotation; 350 is folded to 10.
            const float tilt = std::min(turn, 360 - turn);
            seen.reach = std::max(seen.reach, offset);
            seen.tilt = std::max(seen.tilt, tilt);
            if (offset > 1e-4f || tilt > 1e-2f) {
                seen.lastMoved = static_cast<float>(frame) * kFrame;
            }
            const bool nowOut = offset > expectedReach / 2;
            // Adds 1 only when the barrel crosses half the reach outwards. With a reach of 1 the
            // offsets 0, 0.6, 0.9, 0.4, 0.7 count as two strokes.
            seen.strokes += nowOut && !out;
            out = nowOut;
        }
        return seen;
    }

    rs::TweenSystem tweens;
    rs::Transform* aim = nullptr;
};

TEST_F(TankModelTest, TheEquippedWeaponPicksItsModelWhoseTurretFollowsTheAim) {
    AddCatalogueItem(EItemType::Core, EAttibute::Hp, 10);
    const int hellFire = AddWeapon(EWeaponType::HellFire);
    Equip(0);
    Equip(hellFire);
    TankModelControl* holder = MakeHolder();
    ASSERT_NE(holder->ActiveTank.get(), nullptr);
    EXPECT_EQ(holder->ActiveTank->TankID, ModelOf(2)->TankID);
    EXPECT_EQ(holder->ActiveTank->transform()->parent(), holder->transform());
    EXPECT_EQ(TankModelControl::_instant.get(), holder);

    aim->SetRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 1, 0)));
    Frames(2);
    const glm::quat turret = holder->ActiveTank->TankPivoit->rotation();
    // The absolute value is used because q and -q are the same rotation; 1 means the turret and
    // the aim agree.
    EXPECT_NEAR(std::abs(glm::dot(turret, aim->rotation())), 1, 1e-4f);
}

TEST_F(TankModelTest, WithoutAnEquippedWeaponTheTankGetsTheFirstModelWithItsMuzzle) {
    struct Case {
        const char* name;
        EWeaponType weapon;
        bool equipped;
        bool storedCopy;
    };
    for (const Case& c : {Case{"weapon not equipped", EWeaponType::Cannon, false, true},
                          Case{"no stored item copy (a new profile)", EWeaponType::HellFire, true, false},
                          Case{"weapon naming no model", EWeaponType::None, true, true}}) {
        SCOPED_TRACE(c.name);
        records.clear();
        Equip(AddCatalogueItem(EItemType::Core, EAttibute::Hp, 10));
        Equip(AddWeapon(c.weapon), 0, 1, c.equipped);
        if (!c.storedCopy) {
            rs::SaveStore::Default().DeleteKey(KeySave::KeyMyListItem);
        }
        TankModelControl* holder = MakeHolder();
        const TankModel* model = holder->ActiveTank.get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->TankID, ModelOf(0)->TankID);
        EXPECT_EQ(model->transform()->parent(), holder->transform());
        // Two items were added, so a model made for each would give a child count of 2.
        EXPECT_EQ(holder->transform()->childCount(), 1u) << "one model, not one per item";
        ASSERT_NE(model->TankShootpoint.get(), nullptr);
        // The muzzle must belong to the instance in the scene; one left pointing into the template
        // would not be under the holder.
        EXPECT_TRUE(model->TankShootpoint->IsChildOf(holder->transform()));

        aim->SetRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 1, 0)));
        Frames(2);
        EXPECT_NEAR(std::abs(glm::dot(model->TankPivoit->rotation(), aim->rotation())), 1, 1e-4f);
        engine.world().DestroyAll();
    }
}

TEST_F(TankModelTest, AnEmptyProfileListIsFilledFromTheStoredCopyAndSaved) {
    const int laser = AddWeapon(EWeaponType::LaserBeam);
    Equip(laser);
    // Only the profile's list is emptied; the separately stored copy still holds the item, and the
    // holder must read it, write it back and pick the laser's model.
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem.clear();
    MyUserData::SaveUsetData(profile);

    const TankModelControl* holder = MakeHolder();
    ASSERT_NE(holder->ActiveTank.get(), nullptr);
    EXPECT_EQ(holder->ActiveTank->TankID, ModelOf(3)->TankID);
    EXPECT_EQ(MyUserData::LoadUserData().ListAllItem, records);
}

TEST_F(TankModelTest, TheRecoilOfTheShortBarrelModelDiffersFromTheOthers) {
    struct Case {
        EWeaponType weapon;
        int strokes;
        float seconds;  // until the barrel is back at rest
        bool tilts;
    };
    // Four short strokes make two out-and-back moves. The other models make one move of two
    // strokes, and they come to rest kTiltDelay later than the two strokes alone would take.
    for (const Case& c : {Case{EWeaponType::MachineGun, 2, 4 * TankModelControl::kShortStrokeSeconds, false},
                          Case{EWeaponType::Cannon, 1,
                               TankModelControl::kTiltDelay + 2 * TankModelControl::kStrokeSeconds, true},
                          Case{EWeaponType::DragonFire, 1,
                               TankModelControl::kTiltDelay + 2 * TankModelControl::kStrokeSeconds, true}}) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        records.clear();
        Equip(AddWeapon(c.weapon));
        const TankModel* model = MakeHolder()->ActiveTank.get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->TankID == TankModel::kShortRecoilTank, c.weapon == EWeaponType::MachineGun);
        const rs::Transform& barrel = *model->Barrel();
        const glm::vec3 rest = barrel.localPosition();
        const glm::quat restRotation = barrel.localRotation();
        // The constant is a local z position to move to, not a distance, so the reach is its
        // difference from the rest z: a rest of 1 and a target of 0.6 give 0.4.
        const float stroke = model->TankID == TankModel::kShortRecoilTank ? TankModelControl::kShortStroke
                                                                          : TankModelControl::kStroke;

        MyEventManager::OnTankShooting();
        const Stroke seen = Watch(barrel, rest, restRotation, std::abs(rest.z - stroke), 0.5f);
        EXPECT_NEAR(seen.reach, std::abs(rest.z - stroke), 0.01f);
        EXPECT_EQ(seen.strokes, c.strokes);
        EXPECT_EQ(seen.tilt > 1, c.tilts) << seen.tilt;
        EXPECT_NEAR(seen.lastMoved, c.seconds, 0.01f);
        EXPECT_NEAR(glm::distance(barrel.localPosition(), rest), 0, 1e-4f);
        // The holder goes before the next case, so that one barrel at a time answers the shooting
        // event.
        engine.world().DestroyAll();
    }
}

TEST_F(TankModelTest, OverlappingShotsLeaveTheBarrelAtRest) {
    Equip(AddWeapon(EWeaponType::IceCannon));
    const TankModel* model = MakeHolder()->ActiveTank.get();
    ASSERT_NE(model, nullptr);
    const rs::Transform& barrel = *model->Barrel();
    const glm::vec3 rest = barrel.localPosition();
    const glm::quat restRotation = barrel.localRotation();
    for (int shot = 0; shot < 5; ++shot) {
        MyEventManager::OnTankShooting();
        // A new shot comes every 23 / 600 s, about 0.04 s, before the last recoil is over. If a
        // shot took the barrel's current pose as its rest pose, the error would add up and remain
        // after the final second.
        Frames(23, kFrame);  // mid-stroke and mid-tilt
    }
    Frames(600, kFrame);
    EXPECT_NEAR(glm::distance(barrel.localPosition(), rest), 0, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(barrel.localRotation(), restRotation)), 1, 1e-5f);
}

TEST_F(TankModelTest, TheTrackScrollsOnlyWhileTheStickIsPushed) {
    StartRun();
    struct Case {
        bool offsetX;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        rs::GameObject* track = rs::GameObject::Create("Track");
        auto* mesh = track->AddComponent<rs::MeshRenderer>();
        mesh->material.mainTextureOffset = {0.25f, 0.5f};
        auto* wheel = track->AddComponent<TankWheelFxControl>();
        wheel->OffSetX = c.offsetX;
        stick->magnitude = 0;
        Frames(30, 0.02f);
        EXPECT_EQ(mesh->material.mainTextureOffset, glm::vec2(0.25f, 0.5f));

        stick->magnitude = 0.4f;
        // Fifty frames of 0.02 s make one second, in which the offset moves by 0.5 on the chosen
        // axis only: x from 0.25 to 0.75, or y from 0.5 to 1. The value 1 is kept and not wrapped
        // to 0.
        Frames(50, 0.02f);
        const glm::vec2 pushed = c.offsetX ? glm::vec2(0.75f, 0.5f) : glm::vec2(0.25f, 1.0f);
        EXPECT_NEAR(mesh->material.mainTextureOffset.x, pushed.x, 1e-4f);
        EXPECT_NEAR(mesh->material.mainTextureOffset.y, pushed.y, 1e-4f);

        stick->magnitude = 0;
        // Letting go of the stick stops the track where it is; the offset does not return to its
        // start.
        Frames(30, 0.02f);
        EXPECT_NEAR(mesh->material.mainTextureOffset.x, pushed.x, 1e-4f);
        EXPECT_NEAR(mesh->material.mainTextureOffset.y, pushed.y, 1e-4f);
        rs::Destroy(track);
    }
}

TEST_F(TankModelTest, DrivingIntoABoxBreaksItButEnemiesAndTheTankAreLeftAlone) {
    StartRun();
    rs::GameObject* bumper = rs::GameObject::Create("BoxBreaker", tank->transform());
    auto* breaker = bumper->AddComponent<TankBoxCol>();
    EXPECT_TRUE(bumper->GetComponent<rs::Collider>()->isTrigger);

    auto collidingUnit = [](auto* unit) {
        unit->hitPointFull = unit->hitPoint = 100;
        unit->immunityCounter = -1;
        return unit;
    };
    rs::GameObject* boxObject = rs::GameObject::Create("Box");
    Corvex::Unit* box = collidingUnit(boxObject->AddComponent<Corvex::Unit>());
    auto* drop = boxObject->AddComponent<CountingBoxDrop>();
    // The box's collider may sit on a child of the unit.
    rs::Collider* boxCollider =
        rs::GameObject::Create("Hull", boxObject->transform())->AddComponent<rs::BoxCollider>();
    rs::GameObject* plainBox = rs::GameObject::Create("PlainBox");
    Corvex::Unit* undropping = collidingUnit(plainBox->AddComponent<Corvex::Unit>());
    rs::Collider* plainCollider = plainBox->AddComponent<rs::BoxCollider>();
    rs::GameObject* enemyObject = rs::GameObject::Create("Enemy");
    Corvex::UnitAI* enemy = collidingUnit(enemyObject->AddComponent<Corvex::UnitAI>());
    rs::Collider* enemyCollider = enemyObject->AddComponent<rs::BoxCollider>();
    rs::Collider* wall = rs::GameObject::Create("Wall")->AddComponent<rs::BoxCollider>();
    rs::Collider* tankCollider = tank->gameObject()->AddComponent<rs::BoxCollider>();
    Frames(1);
    const float tankHitPoints = tank->hitPoint;
    const float enemyHitPoints = enemy->hitPoint;

    // Contacts are reported by calling OnTriggerEnter directly. An enemy, a collider without a
    // unit and the tank itself must all pass without damage.
    for (rs::Collider* ignored : {enemyCollider, wall, tankCollider}) {
        breaker->OnTriggerEnter(*ignored);
    }
    EXPECT_EQ(enemy->hitPoint, enemyHitPoints);
    EXPECT_EQ(tank->hitPoint, tankHitPoints);

    breaker->OnTriggerEnter(*boxCollider);
    EXPECT_TRUE(rs::SoundPlayer::Get().IsPlaying(KeyAudio::WoodBoxHit));
    // A second contact with the same box counts again: damage and drop are tied to each contact,
    // not to the box being destroyed.
    breaker->OnTriggerEnter(*boxCollider);
    EXPECT_EQ(box->hitPoint, 100 - 2 * TankBoxCol::kBoxDamage);
    EXPECT_EQ(drop->drops, 2);
    breaker->OnTriggerEnter(*plainCollider);
    EXPECT_EQ(undropping->hitPoint, 100 - TankBoxCol::kBoxDamage);
}

TEST_F(TankModelTest, APartSpinsAboutTheUpAxisExceptWhileItsUnitIsStunned) {
    rs::GameObject* unitObject = rs::GameObject::Create("Robot");
    Corvex::Unit* robot = unitObject->AddComponent<Corvex::Unit>();
    rs::GameObject* part = rs::GameObject::Create("Head", unitObject->transform());
    // The part is tipped by 90 degrees about x, so its own y axis lies along world z. A spin about
    // that local axis would fail the check against world up at the end.
    part->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto* spinner = part->AddComponent<UnitPartRotate>();
    EXPECT_EQ(spinner->unit.get(), robot);
    Frames(1, 0.05f);
    const glm::quat before = part->transform()->rotation();
    auto stun = std::make_shared<Corvex::Effect>();
    stun->ID = 1;
    stun->stun = true;
    stun->duration = 1;
    ASSERT_TRUE(robot->ApplyEffect(stun));
    Frames(10, 0.05f);
    EXPECT_NEAR(std::abs(glm::dot(part->transform()->rotation(), before)), 1, 1e-6f);

    Frames(20, 0.05f);  // the stun has worn off
    ASSERT_FALSE(robot->IsStunned());
    const glm::quat resumed = part->transform()->rotation();
    Frames(10, 0.05f);  // 0.5 s at 90 degrees a second
    // With the inverse on the right the product is the turn in world space, which is why its axis
    // can be compared with world up.
    const glm::quat turned = part->transform()->rotation() * glm::inverse(resumed);
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 45, 0.01f);
    EXPECT_NEAR(std::abs(glm::dot(glm::axis(turned), glm::vec3(0, 1, 0))), 1, 1e-4f);
}

TEST_F(TankModelTest, HelpersFollowThePlayerAndKeepTheTrailWithTheirObject) {
    StartRun();
    Corvex::GameControl::SetPlayer(tank);
    rs::GameObject* follower = rs::GameObject::Create("Follower");
    follower->AddComponent<FollowPlayer>();
    rs::GameObject* trailObject = rs::GameObject::Create("Trail");
    auto* trail = trailObject->AddComponent<rs::TrailRenderer>();
    // The trail starts disabled on an inactive object, so seeing it enabled later shows that
    // TrailFix switched it on with its object.
    trail->SetEnabled(false);
    trailObject->SetActive(false);
    trailObject->AddComponent<TrailFix>();
    rs::GameObject* cameraObject = rs::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 20, 0});
    cameraObject->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    run->Maincamera = cameraObject->AddComponent<rs::Camera>();
    rs::GameObject* label = rs::GameObject::Create("Label");
    auto* rect = label->AddComponent<rs::RectTransform>();
    label->AddComponent<UiFollowTest>();

    tank->transform()->SetPosition({3, 0, -2});
    trailObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), glm::vec3(3, 0, -2));
    EXPECT_TRUE(trail->enabled());
    const glm::vec3 screen = run->Maincamera->WorldToScreenPoint({3, 0, -2});
    // Anchored positions count from the screen centre, while the camera gives pixels from a
    // corner: on a 1280 by 720 screen, pixel (800, 400) becomes (160, 40).
    EXPECT_EQ(rect->anchoredPosition(),
              glm::vec2(screen) - glm::vec2(rs::Screen::width(), rs::Screen::height()) * 0.5f);
    trailObject->SetActive(false);
    EXPECT_FALSE(trail->enabled());

    rs::Destroy(tank->gameObject());
    // With the player gone the label hides itself, while the follower stays at the last position
    // it copied.
    Frames(2);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(follower->transform()->position(), glm::vec3(3, 0, -2));
}

}  // namespace
}  // namespace run_test
