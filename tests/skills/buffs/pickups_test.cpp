/*
 * Drops pickups from the object pool and checks what collecting them does to the coins,
 * experience, skills and hit points of a run. Most tests hand a pickup straight to
 * MagnetControl::ItemCollect, which skips the flight; the pull tests place one near the tank and
 * let frames run until the magnet marks it with IsCollect. Results are read back from the shared
 * run, tank, database and offer objects, so tests that collect several pickups take a fresh
 * reading or reset values in between. Pooled objects come back with their old identity, and
 * several checks depend on their state being renewed at hand-out.
 */
#include <array>

#include "core/framework/hooks/PlayerProgression.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Time.h"
#include "run/CollectibleItem.h"
#include "skills/SkillArena.h"
#include "skills/buffs/BoxDropObj.h"
#include "skills/buffs/MagnetControl.h"

namespace skills_test {
namespace {

// Notes every experience gain the tank passes on.
class CountedProgression : public Corvex::PlayerProgression {
public:
    // One entry per call, so a single gain of 2 can be told from two gains of 1.
    std::vector<int> gains;
    void GainExp(int gain) override { gains.push_back(gain); }
};

class PickupTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
        EnterArena();
        offer->IsFirstSkillSelect = false;
        magnet = engine.world().FindObjectsOfType<MagnetControl>().front();
        ASSERT_NE(magnet, nullptr);
    }
    // A pickup of a shipped template from the pool, at a point.
    CollectibleItem* Drop(const char* path, const glm::vec3& at) {
        rs::GameObject* original = const_cast<rs::GameObject*>(rs::Assets::LoadTemplate(path));
        return ObjectPoolManager::Spawn(original, at, glm::quat(1, 0, 0, 0))->GetComponent<CollectibleItem>();
    }
    CollectibleItem* SkillOrb(int skillID) {
        CollectibleItem* orb = Drop("Prefab_Corvex/Pickups/SkillOrb", {50, 0, 50});
        orb->_gameSkill = *database->FindSkill(skillID);
        return orb;
    }
    // The level is written to the database record itself, through the pointer FindSkill returns,
    // before the skill is offered. That is why the tests can read the level back later with
    // another FindSkill.
    void Own(int id, int level) {
        GameSkill* skill = database->FindSkill(id);
        skill->SkillLevel = level;
        offer->AddActiveSkill(*skill);
    }
    glm::vec3 TankAt() const { return tank->transform()->position(); }

    MagnetControl* magnet = nullptr;
};

TEST_F(PickupTest, ExperienceAndCoinsCarryTheirFractions) {
    struct Case {
        const char* name;
        bool coins;
        float itemBuff;
        float skillBuff;
        std::array<int, 3> paid;
        std::array<float, 3> carried;
    };
    // Both buffs add up: 0.3 + 0.2 makes each pickup of value 1 worth 1.5. The first pays 1 and
    // carries 0.5, the second has 1.5 + 0.5 = 2 to pay and carries 0, and the third starts over
    // with 1 and 0.5.
    const Case cases[] = {
        {"experience bonus 0.5", false, 0.3f, 0.2f, {1, 2, 1}, {0.5f, 0, 0.5f}},
        {"coin bonus 0.5", true, 0.3f, 0.2f, {1, 2, 1}, {0.5f, 0, 0.5f}},
        {"no bonus", false, 0, 0, {1, 1, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedProgression progression;
        Corvex::PlayerProgression* own = tank->progress;
        tank->progress = &progression;
        // The bonus cases end with 0.5 still carried. Left in place, the experience remainder
        // would spoil the expected zeros of the case without a bonus.
        run->BonusExp = run->BonusCoin = 0;
        (c.coins ? run->Item_COINBUFF : run->Item_EXPBUFF) = c.itemBuff;
        (c.coins ? run->Skill_Buff_Coin : run->Skill_Buff_Exp) = c.skillBuff;
        for (int i = 0; i < 3; ++i) {
            CollectibleItem* orb = Drop(
                c.coins ? "Prefab_Corvex/Pickups/CoinPickup" : "Prefab_Corvex/Pickups/ExpOrb", {50, 0, 50});
            orb->CollectValue = 1;
            const float coinsBefore = run->TotalCoin;
            magnet->ItemCollect(*orb);
            const int paid = c.coins ? static_cast<int>(run->TotalCoin - coinsBefore)
                                     : (progression.gains.empty() ? 0 : progression.gains.back());
            if (!c.coins && paid == 0) {
                EXPECT_EQ(progression.gains.size(), static_cast<size_t>(i));
            }
            EXPECT_EQ(paid, c.paid[i]) << "orb " << i;
            EXPECT_NEAR(c.coins ? run->BonusCoin : run->BonusExp, c.carried[i], 1e-5f) << "orb " << i;
            EXPECT_EQ(orb->CollectValue, orb->StartExp) << "a collected pickup is reset";
            EXPECT_FALSE(orb->gameObject()->activeSelf()) << "and back in the pool";
        }
        if (!c.coins) {
            // The loop reads the last gain, which would look right even if an orb reported nothing
            // and the previous orb had paid the same. The count shows that each of the three orbs
            // reported exactly once.
            EXPECT_EQ(progression.gains.size(), 3u);
        }
        tank->progress = own;
        run->Item_COINBUFF = run->Item_EXPBUFF = run->Skill_Buff_Coin = run->Skill_Buff_Exp = 0;
    }
}

TEST_F(PickupTest, SkillOrbsLevelWhatCanStillBeTakenAndSellTheRest) {
    Own(12, 6);
    // Read again before each sale that is checked, because every sale adds 100 to the same total.
    float coins = run->TotalCoin;
    magnet->ItemCollect(*SkillOrb(12));
    EXPECT_EQ(run->TotalCoin - coins, 100) << "a skill at level 6 is sold";
    EXPECT_EQ(database->FindSkill(12)->SkillLevel, 6);

    for (const int id : {22, 23, 24, 25, 26}) {
        Own(id, 1);
    }
    coins = run->TotalCoin;
    magnet->ItemCollect(*SkillOrb(27));
    EXPECT_EQ(run->TotalCoin - coins, 100) << "a sixth buff is sold";
    EXPECT_EQ(database->FindSkill(27)->SkillLevel, 0);

    // Sets up a stopped game by hand. Levelling an owned buff has to start time again and set
    // PauseReady without opening the popup, or the run would stay frozen after the orb.
    rs::Time::SetTimeScale(0);
    run->PauseReady = false;
    magnet->ItemCollect(*SkillOrb(24));
    EXPECT_EQ(database->FindSkill(24)->SkillLevel, 2) << "an owned buff still levels";
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_TRUE(run->PauseReady);
    EXPECT_FALSE(offer->PopupShown());

    for (const int id : {7, 8, 9}) {
        Own(id, 1);
    }
    // The five buffs also went through AddActiveSkill but are not counted in this list. It must
    // hold exactly five for the next orb to be the one too many.
    ASSERT_EQ(offer->SelectedActiveSKill.size(), 5u) << "the gun, 12 and three more";
    coins = run->TotalCoin;
    magnet->ItemCollect(*SkillOrb(11));
    EXPECT_EQ(run->TotalCoin - coins, 100) << "a sixth active is sold";
    EXPECT_EQ(database->FindSkill(11)->SkillLevel, 0);
}

TEST_F(PickupTest, ThePullEndsWhereTheMagnetWasAtContactAndIsNotStartedTwice) {
    CollectibleItem* bomb = Drop("Prefab_Corvex/Pickups/ExpOrb", TankAt() + glm::vec3(6, 0, 0));
    bomb->_collectType = CollectType::Bomb;  // stays where it was pulled, so its end can be read
    // No frame has run since the drop, so the magnet first meets the pickup here, when it is
    // already a bomb.
    bomb->transform()->SetPosition(TankAt() + glm::vec3(1, 0, 0));
    Frames(2);
    ASSERT_TRUE(bomb->IsCollect) << "the magnet touched it";
    const glm::vec3 contact = magnet->transform()->position();
    // The pickup is already marked, so a second pull is refused and its callback must not run; the
    // callback fails the test if it does.
    EXPECT_FALSE(MagnetControl::Pull(*bomb, contact, 1, [](CollectibleItem&) { ADD_FAILURE(); }));
    // Moves the magnet away in mid-pull. A pull that followed it would end about 8 units from the
    // contact point, well outside the tolerance below.
    tank->transform()->SetPosition(TankAt() + glm::vec3(0, 0, 8));
    Seconds(0.6f);
    EXPECT_NEAR(glm::length(bomb->transform()->position() - contact), 0, 1e-3f);
    EXPECT_TRUE(bomb->IsCollect) << "a bomb pickup stays marked";
}

TEST_F(PickupTest, AnOrbInFlightMeetsNothingAndIsPulledAgainWhenHandedOutAgain) {
    CollectibleItem* orb = Drop("Prefab_Corvex/Pickups/ExpOrb", TankAt() + glm::vec3(1, 0, 0));
    Frames(2);
    ASSERT_TRUE(orb->IsCollect);
    EXPECT_FALSE(orb->GetComponent<rs::Collider>()->enabled()) << "out of the physics world in flight";
    Seconds(0.6f);
    ASSERT_FALSE(orb->gameObject()->activeSelf());
    CollectibleItem* again = Drop("Prefab_Corvex/Pickups/ExpOrb", TankAt() + glm::vec3(1, 0, 0));
    // The checks after this mean something only if it is the same object, whose collider was
    // switched off and whose mark was set during the first flight.
    ASSERT_EQ(again, orb) << "the pool hands the same orb out";
    EXPECT_TRUE(again->GetComponent<rs::Collider>()->enabled());
    Frames(2);
    EXPECT_TRUE(again->IsCollect) << "the magnet takes it again";
}

// The three pickups lie 8 units from the tank on different sides, so distance cannot explain why
// only the orb moves. The check before the magnet pickup is collected shows that the tank's own
// magnet does not reach that far.
TEST_F(PickupTest, TheMagnetAreaPullsExperienceOrbsOnly) {
    CollectibleItem* coin = Drop("Prefab_Corvex/Pickups/CoinPickup", TankAt() + glm::vec3(8, 0, 0));
    CollectibleItem* heart = Drop("Prefab_Corvex/Pickups/HpPickup", TankAt() + glm::vec3(-8, 0, 0));
    CollectibleItem* orb = Drop("Prefab_Corvex/Pickups/ExpOrb", TankAt() + glm::vec3(0, 0, 8));
    Frames(2);
    EXPECT_FALSE(orb->IsCollect) << "out of the tank's own magnet";
    magnet->ItemCollect(*Drop("Prefab_Corvex/Pickups/MagnetPickup", {50, 0, 50}));
    Frames(2);
    EXPECT_TRUE(orb->IsCollect);
    EXPECT_FALSE(coin->IsCollect);
    EXPECT_FALSE(heart->IsCollect);
    Seconds(0.6f);
    EXPECT_FALSE(orb->gameObject()->activeSelf()) << "collected after the 0.45 s pull";
    EXPECT_TRUE(coin->gameObject()->activeSelf());
}

TEST_F(PickupTest, BoxDropsFollowTheirRatesAndAHeartHealsAsItsHandOutWasTold) {
    rs::GameObject* box = rs::Instantiate(rs::Assets::LoadTemplate("Prefab_Corvex/Decor/Boxes/WoodBox"),
                                          glm::vec3(40, 0, 40), glm::quat(1, 0, 0, 0));
    auto* drop = box->GetComponent<BoxDropObj>();
    ASSERT_NE(drop, nullptr);
    // Enough hits to make the tolerances meaningful: about 1818 drops are expected at a rate of
    // 0.2 / 1.1 = 0.182, and 0.012 is roughly three standard deviations of that rate.
    constexpr int kHits = 10000;
    std::map<CollectType, int> kinds;
    // Starts above any expected amount, as mostCoins starts below, so a run without a gold drop
    // fails both limits.
    int fewestCoins = 1000;
    int mostCoins = 0;
    for (int i = 0; i < kHits; ++i) {
        drop->SpawnDropObj();
        for (CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
            // No frame runs between the drop and this search, so a new item still stands exactly
            // on the box and the exact comparison holds. The active check leaves out items resting
            // in the pool.
            if (item->gameObject()->activeSelf() && item->transform()->position() == glm::vec3(40, 0, 40)) {
                ++kinds[item->_collectType];
                if (item->_collectType == CollectType::Gold) {
                    fewestCoins = std::min(fewestCoins, item->CollectValue);
                    mostCoins = std::max(mostCoins, item->CollectValue);
                }
                // Returned at once, or the next hit would find the same item on the box and count
                // it again.
                ObjectPoolManager::Unspawn(item->gameObject());
            }
        }
    }
    const int drops = kinds[CollectType::Gold] + kinds[CollectType::HP] + kinds[CollectType::Magnet];
    EXPECT_NEAR(static_cast<float>(drops) / kHits, 0.2f / 1.1f, 0.012f);
    for (const CollectType kind : {CollectType::Gold, CollectType::HP, CollectType::Magnet}) {
        EXPECT_NEAR(static_cast<float>(kinds[kind]) / drops, 1.0f / 3, 0.04f);
    }
    EXPECT_EQ(fewestCoins, 20);
    EXPECT_EQ(mostCoins, 49);

    CollectibleItem* boxHeart = nullptr;
    // A heart is expected in about 6 of 100 hits, so this takes some 16 hits on average. Other
    // drops go back to the pool, while the heart stays out until it is collected.
    while (boxHeart == nullptr) {
        drop->SpawnDropObj();
        for (CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
            if (item->gameObject()->activeSelf() && item->transform()->position() == glm::vec3(40, 0, 40)) {
                if (item->_collectType == CollectType::HP) {
                    boxHeart = item;
                } else {
                    ObjectPoolManager::Unspawn(item->gameObject());
                }
            }
        }
    }
    tank->hitPoint = 1;
    magnet->ItemCollect(*boxHeart);
    EXPECT_EQ(tank->hitPoint, tank->hitPointFull) << "a box heart fills the tank";

    tank->hitPoint = 1;
    CollectibleItem* reward = nullptr;
    for (int i = 0; i < 100 && reward != boxHeart; ++i) {  // the others stay out until the box's comes back
        // Hearts drawn here are not returned, so the pool has to offer a different one each time
        // until it reaches the one the box used.
        reward = Drop("Prefab_Corvex/Pickups/HpPickup", {45, 0, 45});
    }
    ASSERT_EQ(reward, boxHeart) << "the pool hands the box's heart out again as a reward";
    // The same object filled the tank a moment ago. If the box's setting outlived its return to
    // the pool, this reward would fill the tank too.
    EXPECT_FLOAT_EQ(reward->HealValue, 0.15f);
    magnet->ItemCollect(*reward);
    // The share is taken from the base hit points and added to the 1 left: a base of 100 would
    // give 16.
    EXPECT_NEAR(tank->hitPoint, 1 + 0.15f * tank->hitPointBase, 1e-3f);
}

}  // namespace
}  // namespace skills_test
