/*
 * Fires, reloads, switches and removes weapons on a test tank and checks the shots in flight, the
 * ammunition counts and the reported refusals. Most tests set up a template, let Armed give the
 * tank its copy and run one frame, then pull the trigger with FireWeapon. A pull takes effect
 * within the call, so several pulls can follow each other without a frame between them when the
 * cooldown is 0; Frames and Seconds are needed for cooldowns, reloads, delayed volleys and timers.
 */
#include <algorithm>

#include "PlayerFixture.h"

namespace player_test {
namespace {

using Corvex::ShootObject;

class WeaponsTest : public PlayerTest {
protected:
    // A tank carrying one copy of the template, added at scene creation, after its first frame.
    UnitPlayer* Armed(Weapon* weaponTemplate) {
        UnitPlayer* tank = MakePlayer();
        tank->AddWeapon(weaponTemplate, false, false, 0);
        Frames(1);
        return tank;
    }
};

TEST_F(WeaponsTest, SpreadFansTheShotsEvenlyWithAShareOfTheDamageEach) {
    Weapon* gun = WeaponTemplate(LongShot());
    gun->spread = 4;
    gun->spreadAngle = 90;
    // Equal minimum and maximum take the chance out of the damage, so each of the four shots must
    // carry exactly 40 / 4 = 10.
    gun->aStats.damageMin = gun->aStats.damageMax = 40;
    UnitPlayer* tank = Armed(gun);
    tank->FireWeapon();
    std::vector<float> yaws;
    for (ShootObject* shot : Flying()) {
        yaws.push_back(SignedYaw(shot->transform()));
        EXPECT_FLOAT_EQ(shot->attInstance->aStats.damageMax, 10);
    }
    // Sorted, so the test does not depend on the order in which the fan is created. Four shots
    // leave three gaps of 90 / 3 = 30 degrees, starting at -45.
    std::sort(yaws.begin(), yaws.end());
    ASSERT_EQ(yaws.size(), 4u);
    const float expected[] = {-45, -15, 15, 45};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(yaws[i], expected[i], 1e-3f);
    }
}

TEST_F(WeaponsTest, RecoilSignBalancesAndIsCertainAtTheEdges) {
    Weapon* gun = WeaponTemplate(LongShot());
    gun->recoilMagnitude = 10;
    // No cooldown and a large clip let all 200 pulls go off without a frame or a reload between
    // them.
    gun->cooldown = 0;
    gun->clipSize = 1000;
    UnitPlayer* tank = Armed(gun);
    int certainChecked = 0;
    for (int pull = 0; pull < 200; ++pull) {
        const float before = tank->recoilSignTH;
        const size_t flying = Flying().size();
        tank->FireWeapon();
        std::vector<ShootObject*> shots = Flying();
        ASSERT_EQ(shots.size(), flying + 1);
        // The newest shot is taken to be the last one in the list. Its yaw is the kick alone,
        // since the tank itself faces yaw 0.
        const float kick = SignedYaw(shots.back()->transform());
        ASSERT_GE(std::abs(kick), 0.99f) << "a kick of 0.1 to 1 times the recoil";
        const float sign = kick > 0 ? 1.0f : -1.0f;
        // A kick moves the threshold a quarter towards its own side, which makes the other side
        // likelier next time. From 0.5, two positive kicks reach 1, and the next must be negative
        // and bring it back to 0.75.
        EXPECT_FLOAT_EQ(tank->recoilSignTH, std::clamp(before + 0.25f * sign, 0.0f, 1.0f));
        if (before >= 1) {
            EXPECT_LT(kick, 0) << "after the threshold reached 1 the kick is negative";
            ++certainChecked;
        }
        if (before <= 0) {
            EXPECT_GT(kick, 0);
            ++certainChecked;
        }
    }
    // Without this the test could pass with neither edge ever checked.
    EXPECT_GT(certainChecked, 0) << "the edges were reached";
}

TEST_F(WeaponsTest, RepeatedShootPointFiresVolleysTheirDelayApart) {
    Weapon* gun = WeaponTemplate(LongShot());
    // Three entries for the same point make three volleys: one at the pull, the others 0.06 s and
    // 0.12 s later.
    gun->shootPointList = {gun->shootPointList[0], gun->shootPointList[0], gun->shootPointList[0]};
    gun->shootPointDelay = 0.06f;
    UnitPlayer* tank = Armed(gun);
    tank->FireWeapon();
    std::vector<float> volleyTimes{0};
    size_t seen = Flying().size();
    EXPECT_EQ(seen, 1u);
    // 40 frames of 5 ms cover 0.2 s, enough for the last volley at 0.12 s. A volley is seen at the
    // end of a frame, so each gap may be off by one frame, hence the 0.0051 tolerance.
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1, 0.005f);
        if (Flying().size() > seen) {
            seen = Flying().size();
            volleyTimes.push_back(static_cast<float>(frame) * 0.005f);
        }
    }
    ASSERT_EQ(volleyTimes.size(), 3u);
    EXPECT_NEAR(volleyTimes[1] - volleyTimes[0], 0.06f, 0.0051f);
    EXPECT_NEAR(volleyTimes[2] - volleyTimes[1], 0.06f, 0.0051f);
}

TEST_F(WeaponsTest, VolleysOfOnePullLeavingTheSameMuzzleNeverStopEachOther) {
    Corvex::ShootObject* shot = Template(Corvex::_SOType::Simple);
    shot->speed = 10;
    // The long life and the range of 100 below keep the shots from ending by themselves, so a
    // missing one must have been stopped.
    shot->destroyTime = 100;
    Weapon* gun = WeaponTemplate(shot);
    gun->shootPointList = {gun->shootPointList[0], gun->shootPointList[0], gun->shootPointList[0]};
    gun->shootPointDelay = 0.06f;
    gun->cooldown = 0;
    gun->clipSize = 100;
    UnitPlayer* tank = Armed(gun);
    tank->range = 100;
    tank->FireWeapon();
    // After 0.25 s the last volley has been out for about 0.13 s. At speed 10 the volleys follow
    // each other only 0.6 apart along one line.
    Frames(25, 0.01f);
    EXPECT_EQ(Flying().size(), 3u) << "every volley of the pull is still flying";
}

// The shots of one pull never stop each other and never stop on the tank; shots of another pull
// are not this pull's concern.
TEST_F(WeaponsTest, ShotsOfOnePullIgnoreEachOtherAndShotsOfOtherPullsDoNot) {
    Weapon* gun = WeaponTemplate(LongShot());
    gun->spread = 3;
    gun->spreadAngle = 30;
    gun->cooldown = 0;
    gun->clipSize = 100;
    UnitPlayer* tank = Armed(gun);
    std::vector<std::vector<ShootObject*>> pulls;
    for (int pull = 0; pull < 3; ++pull) {
        // Each pull from elsewhere, so shots of different pulls never overlap and stop each other.
        tank->transform()->SetPosition({10.0f * static_cast<float>(pull), 0, 0});
        const std::vector<ShootObject*> before = Flying();
        tank->FireWeapon();
        std::vector<ShootObject*> fresh;
        for (ShootObject* shot : Flying()) {
            // Earlier shots are still in flight, so the new ones are found by leaving out those
            // seen before the pull.
            if (std::find(before.begin(), before.end(), shot) == before.end()) {
                fresh.push_back(shot);
            }
        }
        ASSERT_EQ(fresh.size(), 3u);
        pulls.push_back(fresh);
        Frames(1);
    }
    // Checks each ordered pair of the nine shots: a shot must ignore the two others of its own
    // pull and none of the six from the other pulls.
    for (size_t a = 0; a < pulls.size(); ++a) {
        for (ShootObject* shot : pulls[a]) {
            EXPECT_TRUE(rs::Physics::GetIgnoreCollision(*shot->GetCollider(), *tank->GetCollider()));
            for (size_t b = 0; b < pulls.size(); ++b) {
                for (ShootObject* other : pulls[b]) {
                    if (other != shot) {
                        EXPECT_EQ(
                            rs::Physics::GetIgnoreCollision(*shot->GetCollider(), *other->GetCollider()),
                            a == b)
                            << "pull " << a << " against pull " << b;
                    }
                }
            }
        }
    }
}

TEST_F(WeaponsTest, RefusalsReportTheirReasonsInOrder) {
    Weapon* gun = WeaponTemplate(LongShot());
    gun->useEnergyAsAmmo = true;
    gun->energyCost = 5;
    gun->clipSize = 3;
    UnitPlayer* tank = Armed(gun);
    // The cases change the copy the tank carries, because that is the weapon it fires.
    Weapon* copy = tank->GetCurrentWeapon();
    struct Case {
        std::function<void()> arrange;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {[&] { tank->DisableFire(); }, 1, "attack disabled"},
        {[&] { copy->currentCD = 0.1f; }, 2, "weapon's on cooldown"},
        {[&] { copy->currentClip = 0; }, 3, "weapon's out of ammo"},
        {[&] { copy->reloading = true; }, 4, "weapon's reloading"},
        {[&] { tank->energy = 4; }, 5, "out of energy"},
    };
    // A pull on an empty clip would otherwise start a reload, as the next test shows.
    battle->enableAutoReload = false;
    for (const Case& c : cases) {
        // Everything is put back to a state that can fire before one condition is broken, so a
        // reason cannot carry over from the case before.
        tank->EnableFire();
        copy->currentCD = 0;
        copy->currentClip = 3;
        copy->reloading = false;
        tank->energy = 10;
        c.arrange();
        fireFails.clear();
        EXPECT_EQ(tank->CanFire(), c.code);
        // CanFire also ran after the list was cleared, so exactly one entry means that asking does
        // not add a report of its own.
        tank->FireWeapon();
        EXPECT_EQ(fireFails, std::vector<std::string>{c.text});
    }
    EXPECT_TRUE(Flying().empty());
}

TEST_F(WeaponsTest, EmptyClipStartsOneReloadThenReportsOutOfAmmo) {
    Weapon* gun = WeaponTemplate(LongShot());
    UnitPlayer* tank = Armed(gun);
    Weapon* copy = tank->GetCurrentWeapon();
    int reloads = 0;
    Arx::onReloadingE.Add(this, [&] { ++reloads; });
    copy->currentClip = 0;
    tank->FireWeapon();
    tank->FireWeapon();
    // The listener refers to the local counter, so it is removed before the test returns.
    Arx::onReloadingE.Remove(this);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(copy->Reloading());
    // The second pull meets a weapon that is both empty and reloading and still reports the empty
    // clip, so that check comes first. The single reload event shows that the pull did not restart
    // the reload.
    EXPECT_EQ(fireFails, (std::vector<std::string>{"weapon's out of ammo", "weapon's out of ammo"}));
}

TEST_F(WeaponsTest, ReloadTakesAWholeClipFromTheReserve) {
    struct Case {
        int clip;
        int cap;
        int perkCapMul;  // 0 or 1: the perk doubles the reserve cap
        int shotsBefore;
        int expectedClip;
        int expectedAmmo;
        bool secondRefused;
    };
    // A reload fills the clip with the smaller of clip size and reserve and takes that amount from
    // the reserve, without crediting rounds left in the clip. After 5 shots it still costs 30, so
    // 300 becomes 270; a reserve of 10 gives a clip of 10 and leaves 0.
    const Case cases[] = {
        {30, 300, 0, 30, 30, 270, false},  // emptied with auto-reload
        {30, 10, 0, 30, 10, 0, true},      // the reserve runs dry
        {30, 300, 0, 5, 30, 270, false},   // a manual reload with 25 left loses them
        {30, -1, 0, 30, 30, -1, false},    // unlimited
        {30, -1, 1, 30, 30, -1, false},    // unlimited whatever the perk
    };
    for (const Case& c : cases) {
        Weapon* gun = WeaponTemplate(LongShot());
        gun->clipSize = c.clip;
        gun->ammoCap = c.cap;
        gun->cooldown = 0;
        gun->reloadDuration = 2;
        UnitPlayer* tank = MakePlayer([&](UnitPlayer& t) {
            t.gameObject()->AddComponent<TestPerk>()->ammoCapMul = static_cast<float>(c.perkCapMul);
        });
        tank->AddWeapon(gun, false, false, 0);
        Frames(1);
        Weapon* copy = tank->GetCurrentWeapon();
        // The perk scales a positive cap only. -1 stands for unlimited and must stay -1, not
        // become -2.
        EXPECT_EQ(copy->ammo, c.cap * (c.cap > 0 ? 1 + c.perkCapMul : 1));
        for (int i = 0; i < c.shotsBefore; ++i) {
            tank->FireWeapon();
        }
        // After 30 shots the auto-reload is already under way and this call must not disturb it;
        // after 5 shots it is what starts the reload.
        tank->Reload();
        Seconds(2.2f);
        EXPECT_EQ(copy->currentClip, c.expectedClip);
        EXPECT_EQ(copy->ammo, c.expectedAmmo);
        for (int i = 0; i < c.expectedClip; ++i) {
            tank->FireWeapon();
        }
        EXPECT_EQ(copy->Reloading(), !c.secondRefused)
            << "the emptied clip reloads unless the reserve is dry";
        // Refused in every case, for one of two reasons: a reload is already running, or the
        // reserve is empty.
        EXPECT_FALSE(copy->Reload());
        tank->gameObject()->SetActive(false);
    }
}

TEST_F(WeaponsTest, PerkClipAmmoPickupAndExperienceIntake) {
    Weapon* gun = WeaponTemplate(LongShot());
    gun->clipSize = 15;
    gun->ammoCap = 300;
    TestProgression* progression = nullptr;
    UnitPlayer* tank = MakePlayer([&](UnitPlayer& t) {
        auto* perk = t.gameObject()->AddComponent<TestPerk>();
        perk->clipSizeMul = 0.5f;
        perk->expGainMul = 0.5f;
        progression = t.gameObject()->AddComponent<TestProgression>();
    });
    tank->AddWeapon(gun, false, false, 0);
    Frames(1);
    Weapon* copy = tank->GetCurrentWeapon();
    // 15 x 1.5 = 22.5, which counts as 22 whole rounds.
    EXPECT_EQ(copy->GetClipSize(), 22);
    copy->ammo = 280;
    // Only 20 of the 50 fit under the cap of 300, and the return value is the amount taken, not
    // the amount offered.
    EXPECT_EQ(copy->GainAmmo(50), 20);
    EXPECT_EQ(copy->ammo, 300);
    tank->GainExp(3);
    // 3 x 1.5 = 4.5 arrives as 4.
    EXPECT_EQ(progression->gains, std::vector<int>{4});

    UnitPlayer* plain = MakePlayer();
    plain->GainExp(3);  // no progression: nowhere to go
    EXPECT_EQ(plain->GetPerkList().size(), 0u);
    EXPECT_EQ(plain->GetDamageMultiplier(), 1);
}

TEST_F(WeaponsTest, TemporaryWeaponEndsOnItsTimerOrEmptyClipAndReturnsToTheFirst) {
    Weapon* main = WeaponTemplate(LongShot(), "Main");
    UnitPlayer* tank = Armed(main);
    Weapon* mainCopy = tank->GetCurrentWeapon();
    Weapon* pickup = WeaponTemplate(LongShot(), "Pickup");
    pickup->clipSize = 2;
    pickup->cooldown = 0;

    tank->AddWeapon(pickup, false, true, 10);
    EXPECT_EQ(tank->weaponList.size(), 2u);
    EXPECT_FALSE(mainCopy->gameObject()->activeSelf());
    // Checked at 9.8 s and at 10.2 s, so the timer can end neither clearly early nor clearly late.
    Seconds(9.8f);
    EXPECT_EQ(tank->weaponList.size(), 2u);
    Seconds(0.4f);
    EXPECT_EQ(tank->weaponList.size(), 1u) << "gone after 10 s";
    EXPECT_EQ(tank->GetCurrentWeapon(), mainCopy);
    EXPECT_TRUE(mainCopy->gameObject()->activeSelf());

    // Both pulls happen without a frame between them, so here the empty clip ends the pickup, not
    // its timer.
    tank->AddWeapon(pickup, false, true, 10);
    tank->FireWeapon();
    tank->FireWeapon();
    EXPECT_EQ(tank->GetCurrentWeapon(), mainCopy) << "gone with its empty clip";

    // The first pickup is gone once the second replaces it, so the tank has to remember the main
    // weapon as the one to return to, not the pickup that was current.
    tank->AddWeapon(pickup, false, true, 10);
    tank->AddWeapon(pickup, false, true, 10);
    EXPECT_EQ(tank->weaponList.size(), 2u) << "the second replaced the first";
    Seconds(10.2f);
    EXPECT_EQ(tank->GetCurrentWeapon(), mainCopy) << "back to the weapon before the first";
    EXPECT_EQ(tank->weaponList.size(), 1u);
}

TEST_F(WeaponsTest, SwitchingToAMissingIndexDoesNothingAndScrollingWraps) {
    UnitPlayer* tank = Armed(WeaponTemplate(LongShot(), "A"));
    tank->AddWeapon(WeaponTemplate(LongShot(), "B"), false, false, 0);
    tank->AddWeapon(WeaponTemplate(LongShot(), "C"), false, false, 0);
    tank->SwitchWeapon(2);
    // The valid indices are 0 to 2. A refused switch must leave both the index and the active
    // weapon as they were.
    tank->SwitchWeapon(7);
    tank->SwitchWeapon(-1);
    EXPECT_EQ(tank->weaponID, 2);
    EXPECT_TRUE(tank->GetCurrentWeapon()->gameObject()->activeSelf());
    tank->ScrollWeapon(+1);
    EXPECT_EQ(tank->weaponID, 0);
    tank->ScrollWeapon(-1);
    EXPECT_EQ(tank->weaponID, 2);
}

TEST_F(WeaponsTest, WeaponAddedBeforeTheFirstFrameIsMountedOnceAndCoolsDown) {
    Weapon* gun = WeaponTemplate(LongShot());
    gun->cooldown = 1;
    UnitPlayer* tank = MakePlayer();
    tank->AddWeapon(gun, false, false, 0);
    Frames(1);
    ASSERT_EQ(tank->weaponList.size(), 1u);
    // The weapon was added before the tank's first frame, so that frame's own setup must not mount
    // it again.
    EXPECT_EQ(tank->weaponMountPoint->childCount(), 1) << "no second copy under the mount";
    Weapon* copy = tank->GetCurrentWeapon();
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
    tank->FireWeapon();
    EXPECT_FLOAT_EQ(copy->currentCD, 1);
    Frames(10, 0.05f);
    // Ten frames of 0.05 s take 0.5 off the cooldown of 1.
    EXPECT_NEAR(copy->currentCD, 0.5f, 1e-4f);
}

TEST_F(WeaponsTest, EmptyListGetsTheDefaultWeapon) {
    // No weapon is added here, so the first frame finds the list empty and has to fill it.
    UnitPlayer* tank = MakePlayer();
    Frames(1);
    ASSERT_EQ(tank->weaponList.size(), 1u);
    const Weapon* fallback = tank->GetCurrentWeapon();
    EXPECT_EQ(fallback->gameObject()->name(), "defaultObject");
    EXPECT_EQ(fallback->aStats.damageMax, 2);
    EXPECT_NE(fallback->shootObject.get(), nullptr);
}

TEST_F(WeaponsTest, RespawnedTankReportsItsOwnDestructionOnly) {
    battle->playerLife = 2;
    UnitPlayer* tank = Armed(WeaponTemplate(LongShot()));
    battle->player = tank;
    int destroyedReports = 0;
    Arx::onPlayerDestroyedE.Add(this, [&] { ++destroyedReports; });
    tank->ClearUnit(false, 0);
    EXPECT_EQ(destroyedReports, 1);
    // The replacement stands in battle->player as soon as ClearUnit returns, with no frame in
    // between.
    UnitPlayer* fresh = battle->player.get();
    ASSERT_NE(fresh, tank);
    ASSERT_NE(fresh, nullptr);
    Seconds(1.2f);
    // Callbacks carried over from the first tank would report the second destruction more than
    // once and push the count below past 2.
    EXPECT_EQ(fresh->destroyCallbackList.size(), 1u) << "its own, none of the original's";
    fresh->ClearUnit(false, 0);
    Arx::onPlayerDestroyedE.Remove(this);
    EXPECT_EQ(destroyedReports, 2);
}

}  // namespace
}  // namespace player_test
