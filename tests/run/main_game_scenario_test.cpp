/*
 * Runs the real "Main Game" scene on prepared save data and checks the state it reaches. Each test
 * writes its profile first, if it needs one, then loads the scene through the shared fixture and
 * inspects the controllers and player tank found there. The cases follow saved items and skill
 * levels into combat stats, the equipped weapon into the visible model and its muzzle, and the
 * wave number into the progress bar. Saving must come before loading, as the expected values are
 * those the run derives from the stored state.
 */
#include <set>
#include <utility>

#include <glm/glm.hpp>

#include "RunFixture.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "run/gates/RoadMapControl.h"
#include "run/request/InGameControler.h"
#include "run/tank/TankModelControl.h"

namespace run_test {
namespace {

constexpr int kHellFire = 8;     // shipped catalogue: weapon kind 3, attack 24
constexpr int kFusionCore = 13;  // shipped catalogue: hit points 160

// Adds tweening to the base run fixture, which the recoil test needs to see the barrel move, and
// keeps the scene's run controller and player at hand for the tests.
class MainGameTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine.AddSystem(&tweens);
    }
    void TearDown() override {
        // Scene objects go while the tween system is still registered. The system is a member of
        // this fixture and the engine was given only its address, so it must be removed before the
        // fixture dies.
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    // Stores the same records in two places, the profile's own list and the separate item list
    // behind GetItemValue, so that the two agree when the scene loads.
    void SaveItems(const std::vector<std::string>& records) {
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = records;
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(records);
    }
    void EnterMainGame() {
        // Loads at once, then runs one frame before the singletons are read. Both pointers set
        // below refer to scene objects and end with DestroyAll in TearDown.
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        Frames(1);
        run = InGameControler::Instance.get();
        ASSERT_NE(run, nullptr);
        tank = Corvex::GameControl::GetPlayer();
        ASSERT_NE(tank, nullptr);
    }

    rs::TweenSystem tweens;
    InGameControler* run = nullptr;
    Corvex::UnitPlayer* tank = nullptr;
};

TEST_F(MainGameTest, AnEquippedProfileEntersTheRunWithItsHandComputedStats) {
    SaveItems({*GetItemValue::NewItemString(0, kHellFire, 10, 3, true, false),
               *GetItemValue::NewItemString(1, kFusionCore, 1, 5, true, false),
               *GetItemValue::NewItemString(2, 0, 1, 0, false, false)});
    // Loaded afresh after SaveItems: writing back a copy taken earlier would replace the item list
    // just stored.
    UserData profile = MyUserData::LoadUserData();
    profile.ListLevelSkillTree = {1, 10, 0, 5, 0, 0, 0, 20, 0, 0};
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetBool(KeySave::QueenReward, true);
    EnterMainGame();

    const MyGameData& data = *MyGameData::Load();
    // Taken from the catalogue with the same 10 and 3 as the saved weapon record, so the attack
    // check follows catalogue changes, while the hit point figures below are fixed numbers. The
    // product is rounded before the flat 50 is added.
    const float weapon = GetItemValue::ItemEffectValue(data.AllItemData[kHellFire], 10, 3);
    // Attack: the weapon's slots 0-2 give 0.12 attack, the tree 0.10; then the rescue reward.
    EXPECT_EQ(run->BaseDamage, std::nearbyint((3 + weapon) * 1.22f) + 50);
    // Hit points: 160 x 1.4^5 = 860.5 -> 861; (100 + 861) x 1.15 = 1105.15 -> 1105; then +300.
    EXPECT_EQ(run->BaseHP, 1405);
    EXPECT_EQ(run->ItemAbilityHP, 1405);
    EXPECT_FLOAT_EQ(run->Item_HPBUFF, 0.15f);
    EXPECT_FLOAT_EQ(run->Item_BOSSTIMEDMG, 0.15f);
    EXPECT_FLOAT_EQ(run->Item_HPBYLV, 20);
    EXPECT_EQ(run->Item_REVIAL1, 2);  // the core's slot 3 and the tree's first level
    EXPECT_TRUE(run->IsItemFireRoad);
    EXPECT_EQ(tank->hitPointBase, 1405);
    EXPECT_EQ(tank->hitPoint, 1405);
    EXPECT_FLOAT_EQ(tank->moveSpeed, 6 * 1.2f);
    ASSERT_EQ(tank->weaponList.size(), 1u);
    EXPECT_EQ(tank->GetCurrentWeapon()->weaponName, "Hell Fire");

    const TankModel* model = TankModelControl::_instant->ActiveTank.get();
    ASSERT_NE(model, nullptr);
    // The same 3 as the weapon kind noted at kHellFire: the equipped weapon decides which model is
    // shown.
    EXPECT_EQ(model->TankID, 3);
    const glm::vec3 muzzle = model->TankShootpoint->position();
    // The offset is added along world axes, so the check holds only while the tank stands
    // unrotated.
    EXPECT_NEAR(glm::distance(muzzle, tank->transform()->position() + glm::vec3(0, 0.6f, 1.5f)), 0, 1e-4f);
}

TEST_F(MainGameTest, TheStarterTankShowsItsModelAndRecoilsAtEachShot) {
    std::vector<std::string> starter;
    for (int i = 0; i < 6; ++i) {
        starter.push_back(*GetItemValue::NewItemString(i, i, 1, 0, true, false));
    }
    SaveItems(starter);
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = false;  // the gun fires only while a fight runs, not while the story waits
    MyUserData::SaveUsetData(profile);
    EnterMainGame();
    const TankModel* model = TankModelControl::_instant->ActiveTank.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->TankID, 1);
    EXPECT_EQ(tank->GetCurrentWeapon()->weaponName, "Cannon");
    const rs::Transform* barrel = model->Barrel();
    // Reference for every later distance; the last check also requires the barrel to come back to
    // exactly this place.
    const glm::vec3 rest = barrel->localPosition();

    int recoils = 0;
    bool away = false;
    for (int frame = 0; frame < 300; ++frame) {  // 5 s: four shots of the Cannon, one a second
        Frames(1);
        const bool moved = glm::distance(barrel->localPosition(), rest) > 1e-3f;
        // Counts only the frame in which the barrel leaves its rest position, not each frame it is
        // away. Moved flags 0, 1, 1, 0, 1 add up to 2 recoils.
        recoils += moved && !away;
        away = moved;
    }
    EXPECT_GE(recoils, 4);
    // Another half second lets a recoil still under way at the end of the loop finish before the
    // rest position is compared.
    Frames(30);
    EXPECT_NEAR(glm::distance(barrel->localPosition(), rest), 0, 1e-4f);
}

TEST_F(MainGameTest, AFreshSaveShowsTheFirstModelAndItsGunFiresFromThatMuzzle) {
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = false;  // the gun fires only while a fight runs, not while the story waits
    MyUserData::SaveUsetData(profile);
    // Saving the profile alone must not create the separate item list; with that key present this
    // would no longer be a fresh save.
    ASSERT_FALSE(rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem));
    EnterMainGame();
    const TankModel* model = TankModelControl::_instant->ActiveTank.get();
    ASSERT_NE(model, nullptr);
    // Compared with the first catalogue entry rather than a fixed number, so reordering the models
    // does not break the test.
    EXPECT_EQ(model->TankID, MyGameData::Load()->allTankModels[0]->GetComponent<TankModel>()->TankID);
    ASSERT_NE(model->TankShootpoint.get(), nullptr);
    ASSERT_EQ(tank->weaponList.size(), 1u);
    const Corvex::Weapon* weapon = tank->GetCurrentWeapon();
    EXPECT_EQ(weapon->weaponName, MyGameData::Load()->AllWeapons[0]->weaponName);

    // Every shot starts at the muzzle: its position less the way it has flown lies on the muzzle.
    std::set<std::pair<const Corvex::ShootObject*, float>> seen;  // pooled shots fly again
    int fromMuzzle = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const glm::vec3 muzzle = model->TankShootpoint->position();
        for (const Corvex::ShootObject* shot : rs::FindObjectsOfType<Corvex::ShootObject>()) {
            // The state is tested first, so an idle object never enters the set. A flying shot is
            // met again on each later frame, where insert reports a duplicate and it is skipped; a
            // reused object passes because its shootTime differs.
            if (shot->state != Corvex::ShootObject::_State::Shot ||
                !seen.insert({shot, shot->shootTime}).second) {
                continue;
            }
            const rs::Transform& t = *shot->transform();
            // Works for straight flight only: a shot at z 3.5 facing +z that has travelled 2 is
            // traced back to z 1.5.
            const glm::vec3 start = t.position() - t.forward() * shot->travelledDistance;
            EXPECT_LT(glm::distance(start, muzzle), 0.3f) << "frame " << frame;
            ++fromMuzzle;
        }
    }
    EXPECT_GE(fromMuzzle, 3) << "the gun fires by itself once a fight runs";
    // An empty list would let the loop below pass without checking anything. The loop compares
    // identity, not position: the weapon must share the model's own muzzle transform.
    ASSERT_FALSE(weapon->shootPointList.empty());
    for (const auto& point : weapon->shootPointList) {
        EXPECT_EQ(point.get(), model->TankShootpoint.get());
    }
    EXPECT_FALSE(tank->IsDestroyed());
}

TEST_F(MainGameTest, TheProgressBarStartsEmptyAndFillsWithTheWaveUntilFull) {
    EnterMainGame();
    RoadMapControl* roadMap = rs::FindObjectOfType<RoadMapControl>();
    ASSERT_NE(roadMap, nullptr);
    ASSERT_NE(roadMap->Slider.get(), nullptr);
    EXPECT_EQ(roadMap->Fill(), 0);
    struct Case {
        int wave;
        float fill;
    };
    // The fill is wave / 17.2, capped at 1: wave 9 gives about 0.523, wave 17 about 0.988, and
    // wave 18 would give 1.047 and is cut to 1. Wave 0 comes last to show that a full bar can
    // empty again.
    for (const Case& c :
         {Case{1, 1 / 17.2f}, Case{9, 9 / 17.2f}, Case{17, 17 / 17.2f}, Case{18, 1}, Case{0, 0}}) {
        roadMap->ShowWave(c.wave);
        EXPECT_FLOAT_EQ(roadMap->Slider->fillAmount, c.fill) << c.wave;
    }
    // Direct values are clamped to the range 0 to 1 at both ends.
    roadMap->SetFill(-0.5f);
    EXPECT_EQ(roadMap->Fill(), 0);
    roadMap->SetFill(3);
    EXPECT_EQ(roadMap->Fill(), 1);
}

}  // namespace
}  // namespace run_test
