/*
 * Runs a tank with an automatic gun through a minute of game time at 60 and at 300 frames a
 * second. The director in the hook slot decides when the fight pauses, and the weapon's fire
 * callback asks it at each shot whether the shot fell into the pause. Shots, shooting events and
 * fail reports are then compared.
 */
#include "PlayerFixture.h"
#include "core/framework/MainGunStandIn.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "core/services/MyEventManager.h"

namespace player_test {
namespace {

// A wave director whose fight pauses between two game times.
class PausingWaveDirector : public Corvex::WaveDirectorHook {
public:
    float breakFrom = 20;
    float breakUntil = 30;
    bool IsEndWave() const override {
        const float now = rs::Time::time();
        return now >= breakFrom && now < breakUntil;
    }
};

class MainGunTest : public PlayerTest {
protected:
    // An ASSERT can leave the test body early, so the hook and the listener are taken out here,
    // before the director is destroyed with the fixture.
    void TearDown() override {
        Corvex::HookSlot<Corvex::WaveDirectorHook>::Uninstall(&director);
        MyEventManager::TankShooting.Remove(this);
        PlayerTest::TearDown();
    }
    PausingWaveDirector director;
};

TEST_F(MainGunTest, FiresOnItsIntervalOutsideBreaksWithOneEventAShot) {
    Corvex::HookSlot<Corvex::WaveDirectorHook>::Install(&director);
    int events = 0;
    MyEventManager::TankShooting.Add(this, [&] { ++events; });
    for (const int framesPerSecond : {60, 300}) {
        events = 0;
        fireFails.clear();
        Weapon* cannon = WeaponTemplate(LongShot(), "Cannon");
        cannon->cooldown = 0.6f;
        cannon->clipSize = 8;
        cannon->ammoCap = -1;
        cannon->reloadDuration = 1.2f;
        UnitPlayer* tank = MakePlayer();
        tank->AddWeapon(cannon, false, false, 0);
        auto* gun = tank->gameObject()->AddComponent<Corvex::MainGunStandIn>();
        // Longer than the 0.6 s cooldown, so a pull on the interval finds the weapon cooled down.
        gun->interval = 0.65f;
        int shots = 0;
        int shotsInBreak = 0;
        Frames(1, 1.0f / static_cast<float>(framesPerSecond));
        ASSERT_EQ(gun->weapon.get(), tank->GetCurrentWeapon());
        tank->GetCurrentWeapon()->SetFireCallback([&] {
            ++shots;
            shotsInBreak += director.IsEndWave() ? 1 : 0;
        });
        const float start = rs::Time::time();
        // Game time runs on from one frame rate to the next, so the break is counted from this
        // pass's start.
        director.breakFrom = start + 20;
        director.breakUntil = start + 30;
        Frames(60 * framesPerSecond, 1.0f / static_cast<float>(framesPerSecond));
        EXPECT_EQ(std::count(fireFails.begin(), fireFails.end(), "weapon's on cooldown"), 0) << framesPerSecond;
        EXPECT_EQ(shotsInBreak, 0);
        EXPECT_EQ(events, shots);
        // Eight shots take 8 x 0.65 = 5.2 s and a reload 1.2 s, so 50 s hold about 50 / 6.4 x 8 =
        // 62 shots.
        EXPECT_GT(shots, 50) << "about 50 s of fight, a pull every 0.65 s, less the reloads";
        tank->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace player_test
