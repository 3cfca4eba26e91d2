/*
 * Checks a house that drops experience orbs around itself at each tick and, with its combination,
 * now and then a heart. One test inspects the real pickups where they land; the others swap the
 * handler's ObjExp or ObjHP for a counting template, so ticks can be timed and tallied without
 * looking for objects. UntilTick turns a change in that tally into a time, which shows whether the
 * rhythm survives a rest between waves. The hearts are checked for their value first and for their
 * frequency afterwards.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/Time.h"
#include "run/CollectibleItem.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/energy_house/HandlerSkillEHouse.h"

namespace skills_test {
namespace {

constexpr int kEnergyHouse = 10;

// A pickup stand-in that counts how often the pool hands it out.
class CountedPickup : public rs::Component {
    RS_COMPONENT(CountedPickup, rs::Component)
public:
    // Static, so the tally is shared by all copies and outlives a test. Users compare with an
    // earlier reading or set it to zero first.
    static inline int orbs = 0;
    static inline int hearts = 0;
    // OnEnable of a copy reads this to choose its counter, so copies have to carry the template's
    // value.
    bool heart = false;
    RS_FIELDS(RS_F(heart))

protected:
    void OnEnable() override { ++(heart ? hearts : orbs); }
};

class EnergyHouseTest : public HandlerArena<HandlerSkillEHouse, kEnergyHouse> {
protected:
    rs::GameObject* CountingTemplate(bool heart) {
        rs::GameObject* pickup = rs::GameObject::Create(heart ? "CountedHeart" : "CountedOrb");
        // Switched off before the component is added, so that preparing the template does not
        // count as a pickup and the heart flag is in place before a copy is enabled.
        pickup->SetActive(false);
        pickup->AddComponent<CountedPickup>()->heart = heart;
        rs::DontDestroyOnLoad(pickup);
        return pickup;
    }
    // Orbs handed out while the pool stays alive (no orb is collected this far from the tank).
    std::vector<rs::GameObject*> LiveOrbs() {
        std::vector<rs::GameObject*> live;
        const glm::vec3 house = Handler()->HouseEnegy->transform()->position();
        for (CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
            const glm::vec3 at = item->transform()->position();
            // An orb lands at most 4 + sqrt(2), about 5.41, from the house, so a radius of 6 takes
            // in its orbs and leaves out experience lying further away.
            if (item->_collectType == CollectType::Exp && std::hypot(at.x - house.x, at.z - house.z) < 6) {
                live.push_back(item->gameObject());
            }
        }
        return live;
    }
    // Frames of 0.01 s until the orb count changes or the time runs out; when it changed.
    float UntilTick(float seconds, size_t& orbs) {
        const size_t before = CountedPickup::orbs;
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01f);
            if (static_cast<size_t>(CountedPickup::orbs) != before) {
                orbs = CountedPickup::orbs - before;
                return static_cast<float>(rs::Time::time());
            }
        }
        orbs = 0;
        return -1;
    }
};

TEST_F(EnergyHouseTest, EachLevelSetsItsOrbsAndEveryOrbLandsNearTheRingAtHeightZero) {
    // Level 3 adds no orb to level 2's two.
    const int orbs[] = {1, 2, 2, 3, 4, 6};
    Record().ShootCooldown = 0.5f;
    EnterArena();
    for (int level = 1; level <= 6; ++level) {
        LevelTo(level);
        EXPECT_EQ(Handler()->maxExp, orbs[level - 1]) << level;
    }
    Frames(1);
    // With a 0.5 s cooldown this covers one tick and stops short of the second, so the six orbs
    // are those of a single level 6 tick.
    Seconds(0.55f);
    const glm::vec3 house = Handler()->HouseEnegy->transform()->position();
    EXPECT_NEAR(house.x, 12.8f, 1e-4f);
    const std::vector<rs::GameObject*> live = LiveOrbs();
    ASSERT_EQ(live.size(), 6u);
    for (const rs::GameObject* orb : live) {
        const glm::vec3 at = orb->transform()->position();
        EXPECT_FLOAT_EQ(at.y, 0);
        const float reach = std::hypot(at.x - house.x, at.z - house.z);
        // The ring has radius 4, and an offset of up to 1 on both x and z can move an orb by
        // sqrt(2), which gives a reach of about 2.59 to 5.41.
        EXPECT_GE(reach, 4 - std::sqrt(2.0f) - 1e-4f);
        EXPECT_LE(reach, 4 + std::sqrt(2.0f) + 1e-4f);
    }
    // The list was taken before this wait, so its first orb has had time to grow even if a further
    // tick has added new, still small ones.
    Seconds(0.5f);
    EXPECT_NEAR(live.front()->transform()->localScale().x, 1, 0.02f) << "orbs grow in to their own size";
}

TEST_F(EnergyHouseTest, TheHouseShowsAfterPointThreeAndTicksKeepTheirRhythmThroughTheRest) {
    EnterArena();
    LevelTo(1);
    Handler()->ObjExp = CountingTemplate(false);
    Frames(1, 0.01f);
    const float firstFrame = static_cast<float>(rs::Time::time());
    EXPECT_FALSE(Handler()->HouseEnegy->activeSelf());
    Frames(31, 0.01f);
    EXPECT_TRUE(Handler()->HouseEnegy->activeSelf());
    const float cooldown = run->GetSkillCooldown(Record());
    size_t orbs = 0;
    const float first = UntilTick(cooldown + 0.1f, orbs);
    // Measured from the first frame and not from the moment the house appears, so the 0.3 s delay
    // is not added to the first cooldown.
    EXPECT_NEAR(first - firstFrame, cooldown, 0.025f);
    EXPECT_EQ(orbs, 1u);

    MyEventManager::OnEndWave();
    EXPECT_TRUE(Handler()->FxStopSpawn->activeSelf());
    // The wait begins at the first tick and runs 0.05 s past the second, which therefore falls
    // wholly within the rest.
    EXPECT_EQ(UntilTick(cooldown + 0.05f, orbs), -1) << "no orb while resting";
    MyEventManager::OnNewWave();
    EXPECT_FALSE(Handler()->FxStopSpawn->activeSelf());
    const float resumed = UntilTick(cooldown + 0.05f, orbs);
    // A timer restarted by the new wave would give about two cooldowns plus 0.05 s, just outside
    // the 0.04 s tolerance.
    EXPECT_NEAR(resumed - first, 2 * cooldown, 0.04f) << "the ticks ran on during the rest";
}

TEST_F(EnergyHouseTest, WithTheCombinationAboutElevenTicksInAHundredLeaveAQuarterHeart) {
    // Without a cooldown each 0.01 s frame is a tick, which makes a rare drop frequent enough to
    // measure.
    Record().ShootCooldown = 0;
    EnterArena();
    LevelTo(1);
    Handler()->ObjExp = CountingTemplate(false);
    database->ListCombineSkills[HandlerSkillEHouse::kCombinationPosition].IsSpawn = true;
    Frames(1, 0.01f);
    bool sawHeart = false;
    // The real heart is kept for this stage because the counting pickup has no HealValue. At about
    // 11 in 100, 400 ticks without a heart are next to impossible.
    for (int i = 0; i < 400 && !sawHeart; ++i) {
        Frames(1, 0.01f);
        for (CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
            if (item->_collectType == CollectType::HP) {
                sawHeart = true;
                EXPECT_FLOAT_EQ(item->HealValue, 0.25f);
            }
        }
    }
    EXPECT_TRUE(sawHeart);

    Handler()->ObjHP = CountingTemplate(true);
    // Zeroed so that the orbs counted while waiting for the first heart do not dilute the ratio.
    CountedPickup::orbs = 0;
    CountedPickup::hearts = 0;
    Frames(2000, 0.01f);
    ASSERT_GT(CountedPickup::orbs, 1900);
    // Level 1 drops one orb per tick, so the orb tally stands for the ticks. For 2000 of them the
    // bounds are 160 and 280 hearts around an expected 220, wide enough for chance but not for a
    // different rate.
    EXPECT_GT(CountedPickup::hearts, CountedPickup::orbs * 8 / 100);
    EXPECT_LT(CountedPickup::hearts, CountedPickup::orbs * 14 / 100);
}

}  // namespace
}  // namespace skills_test
