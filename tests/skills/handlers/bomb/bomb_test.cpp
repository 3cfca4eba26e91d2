/*
 * Tests a skill that drops bombs at an interval: when they fall, how large the blast is, whom it
 * hurts and how often the combination leaves a coin. A dropped bomb waits for its BombActiveTime,
 * then its damageTrigger comes on and its body is hidden. Live bombs are found by searching the
 * world for SkillObjBomb, and changes meant for all of them are made on the handler's template
 * before the first drop.
 */
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/bomb/BombObjectTrigger.h"
#include "skills/handlers/bomb/HandlerSkillBomb.h"
#include "skills/handlers/bomb/SkillObjBomb.h"

namespace skills_test {
namespace {

constexpr int kBomb = 8;

// A coin pickup stand-in that counts how often the pool hands it out.
class CountedCoin : public rs::Component {
    RS_COMPONENT(CountedCoin, rs::Component)
public:
    // Static, so it adds up over all copies of the coin. It also outlasts a single run of frames,
    // so the test zeroes it before counting.
    static inline int handedOut = 0;

protected:
    void OnEnable() override { ++handedOut; }
};

class BombTest : public HandlerArena<HandlerSkillBomb, kBomb> {
protected:
    SkillObjBomb& BombTemplate() { return *Handler()->bombObj->GetComponent<SkillObjBomb>(); }
    // Game times at which a bomb was dropped, in frames of 0.01 s.
    std::vector<float> DropTimes(float seconds) {
        // A drop is seen as a rise in the number of live bombs, so one that falls in the same
        // frame as another goes would be missed. The 0.5 rounds the frame count: 1.05 s must give
        // 105 frames even if the product comes out a hair short.
        std::vector<float> times;
        size_t live = engine.world().FindObjectsOfType<SkillObjBomb>().size();
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01f);
            const size_t now = engine.world().FindObjectsOfType<SkillObjBomb>().size();
            if (now > live) {
                times.push_back(static_cast<float>(rs::Time::time()));
            }
            live = now;
        }
        return times;
    }
    SkillObjBomb* LatestBomb() {
        const auto live = engine.world().FindObjectsOfType<SkillObjBomb>();
        return live.empty() ? nullptr : live.back();
    }
};

TEST_F(BombTest, TheFirstDropComesOneAuthoredSecondInThenEveryFirstFrameCooldownDespiteLaterBuffs) {
    EnterArena();
    const float chosen = static_cast<float>(rs::Time::time());
    LevelTo(1);
    Frames(1, 0.01f);
    // Read after the first frame and before the buff below, so it is the value the interval should
    // keep.
    const float cooldown = run->GetSkillCooldown(Record());
    run->Item_COOLDOWN = 0.5f;  // taken after the first frame: no effect on the interval
    // Room for three drops: with a cooldown of 3 s they come at 1, 4 and 7 s, and the window ends
    // at 7.1 s.
    const std::vector<float> drops = DropTimes(1 + 2 * cooldown + 0.1f);
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_NEAR(drops[0] - chosen, 1, 0.03f);
    EXPECT_NEAR(drops[1] - drops[0], cooldown, 0.03f);
    EXPECT_NEAR(drops[2] - drops[1], cooldown, 0.03f);
}

TEST_F(BombTest, LevelSixBlastsAtOnePointFiveFiveWithParticlesScaledFromTheirAuthoredSize) {
    EnterArena();
    LevelTo(6);
    Frames(1);
    const float authored = BombTemplate().StartParticle.at(0)->startSize;
    // Ends just after the first drop at one second, with the bomb still waiting to go off.
    DropTimes(1.05f);
    SkillObjBomb* bomb = LatestBomb();
    ASSERT_NE(bomb, nullptr);
    Seconds(bomb->BombActiveTime + 0.1f);
    ASSERT_TRUE(bomb->damageTrigger->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bomb->damageTrigger->transform()->localScale().x, 1.55f);
    EXPECT_FLOAT_EQ(bomb->damageTrigger->transform()->localScale().z, 1.55f);
    EXPECT_FLOAT_EQ(bomb->StartParticle.at(0)->startSize, authored * 1.55f);
    EXPECT_FALSE(bomb->bombObj->activeSelf());
}

TEST_F(BombTest, ABombKeepsTheScaleOfItsDropButHitsWithTheFactorOfTheMomentAndSparesTheTank) {
    EnterArena();
    LevelTo(3);
    Frames(1);
    DropTimes(1.05f);
    SkillObjBomb* bomb = LatestBomb();
    ASSERT_NE(bomb, nullptr);
    PlaceEnemy(bomb->transform()->position() + glm::vec3(1, 0, 0));
    // Raised between drop and blast to tell the two readings apart: the blast keeps level 3's
    // scale of 1.1, while the hit uses level 4's added 1.5.
    LevelTo(4);
    const float tankHitPoints = tank->hitPoint;
    Seconds(bomb->BombActiveTime + 0.2f);
    EXPECT_FLOAT_EQ(bomb->damageTrigger->transform()->localScale().x, 1.1f);
    ASSERT_EQ(hits[0].size(), 1u);
    const float plain = run->GetDamage() * (Record().DamageBuffMul + 1.5f);
    EXPECT_GE(hits[0][0].damage, plain * 0.95f);
    EXPECT_FLOAT_EQ(tank->hitPoint, tankHitPoints);
}

TEST_F(BombTest, AZeroCooldownDropsABombEveryFrameAndTheCombinationLeavesACoinAboutOneBlastInTen) {
    Record().ShootCooldown = 0;
    EnterArena();
    LevelTo(1);
    rs::GameObject* coin = rs::GameObject::Create("CountedCoin");
    // Made inactive before the counter is added, so the model coin does not count itself.
    coin->SetActive(false);
    coin->AddComponent<CountedCoin>();
    rs::DontDestroyOnLoad(coin);
    SkillObjBomb& shape = BombTemplate();
    shape.CoinObject = coin;
    // The bomb goes off at once and is gone after 0.05 s, so with a drop each 0.01 s frame only
    // about five are live at a time.
    shape.BombActiveTime = 0;
    shape.fxTime = 0.01f;
    shape.allTime = 0.05f;
    Frames(101, 0.01f);  // the first drop waits the authored second
    CountedCoin::handedOut = 0;
    // Bombs are counted by their sound here: with one arriving as another goes, the number of live
    // bombs would hardly change.
    const int heardBefore = heard().CountOf(KeyAudio::SkillBomb);
    Frames(20, 0.01f);
    EXPECT_GE(heard().CountOf(KeyAudio::SkillBomb) - heardBefore, 18) << "a bomb every frame";
    EXPECT_EQ(CountedCoin::handedOut, 0) << "no coin without the combination";

    database->ListCombineSkills[HandlerSkillBomb::kCombinationPosition].IsSpawn = true;
    const int blasts = 1000;
    const int before = heard().CountOf(KeyAudio::SkillBomb);
    Frames(blasts, 0.01f);
    const int heardBlasts = heard().CountOf(KeyAudio::SkillBomb) - before;
    EXPECT_GT(heardBlasts, blasts * 9 / 10);
    // One in ten of 1000 blasts is 100 coins, with a standard deviation of about 9.5. The limits
    // of 60 and 140 lie some four deviations out, so chance alone will rarely fail the test.
    EXPECT_GT(CountedCoin::handedOut, heardBlasts * 6 / 100);
    EXPECT_LT(CountedCoin::handedOut, heardBlasts * 14 / 100);
}

}  // namespace
}  // namespace skills_test
