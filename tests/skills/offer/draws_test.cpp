/*
 * Tests how skills are drawn and handed out: reward orbs after a wave, lists for gates, the
 * opening pick and a few accessors. A skill at the top level leaves the pool, so KeepOnly shapes a
 * draw by maxing the other records, and Orbs reads the result back from the world. Draws that
 * involve chance are repeated for 20 or 50 rounds. Orbs come from the object pool, so a test that
 * counts them each round must give them back in between.
 */
#include <filesystem>
#include <set>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Paths.h"
#include "run/CollectibleItem.h"
#include "skills/SkillArena.h"
#include "support/DevLogLines.h"

namespace skills_test {
namespace {

class DrawTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
        EnterArena();
    }
    // Every record but those kept is at level 6, so the pool holds only the kept ones.
    void KeepOnly(std::initializer_list<int> kept) {
        // Levels are raised here and not lowered, so a record maxed by an earlier call stays
        // maxed. Calls in a row can therefore only narrow the pool, as from {7, 8, 22} to {7, 22}
        // to none.
        for (GameSkill& skill : database->listGameSkill) {
            if (std::find(kept.begin(), kept.end(), skill.SkillID) == kept.end()) {
                skill.SkillLevel = GameSkill::kMaxLevel;
            }
        }
    }
    std::vector<CollectibleItem*> Orbs() {
        std::vector<CollectibleItem*> orbs;
        for (CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
            // An orb given back to the pool, or one under an inactive root, is not active in the
            // hierarchy and does not count.
            if (item->_collectType == CollectType::GameSkill && item->gameObject()->activeInHierarchy()) {
                orbs.push_back(item);
            }
        }
        return orbs;
    }
    // The renderer loads the sprite as a file: it must name a picture on disk, cut to one icon.
    static void ExpectDrawableIcon(const rs::SpriteRenderer& icon) {
        std::filesystem::path file(icon.sprite);
        if (file.is_relative()) {
            file = rs::Paths::dataDir() / file;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << icon.sprite;
        // The region is given in fractions of the page, with x the left edge and z the right, so a
        // full page is 1 wide.
        EXPECT_LT(icon.region.z - icon.region.x, 1.0f) << "a whole atlas page is not one icon";
    }
    // A set drops repeats, so its size compared with the number asked for shows whether a list is
    // distinct.
    static std::set<int> Ids(const std::vector<GameSkill*>& skills) {
        std::set<int> ids;
        for (const GameSkill* skill : skills) {
            ids.insert(skill->SkillID);
        }
        return ids;
    }
};

TEST_F(DrawTest, TwoWaveRewardOrbsAreAlwaysOfTwoDifferentSkills) {
    KeepOnly({7, 8});
    // With two skills in the pool, two independent draws would match half the time. Twenty rounds
    // without a match would then be about a one in a million chance.
    for (int round = 0; round < 20; ++round) {
        offer->GetCollectSkill(2);
        const std::vector<CollectibleItem*> orbs = Orbs();
        ASSERT_EQ(orbs.size(), 2u);
        EXPECT_NE(orbs[0]->_gameSkill.SkillID, orbs[1]->_gameSkill.SkillID);
        for (CollectibleItem* orb : orbs) {
            // Given back so that the next round finds two orbs and not four.
            ObjectPoolManager::Unspawn(orb->gameObject());
        }
    }
}

TEST_F(DrawTest, NoOrbWhenThePoolIsShortOrEveryOwnedSkillIsAtTheTop) {
    KeepOnly({7});
    // Asks for two orbs from a pool of one skill: the result is no orb at all, not a single one.
    offer->GetCollectSkill(2);
    EXPECT_TRUE(Orbs().empty()) << "one skill cannot fill two orbs";

    KeepOnly({7, 8, 9});
    offer->ListLv6 = SelectSkillControler::kAllLevel6;
    offer->GetCollectSkill(1);
    EXPECT_TRUE(Orbs().empty()) << "ten owned skills at level 6 drop nothing";
}

TEST_F(DrawTest, AnOrbLandsBesideTheBuildPointTowardTheCamera) {
    const glm::vec3 build = run->GetBuildPoint();
    for (int round = 0; round < 50; ++round) {
        // Releases a given record without a draw, so the same skill can fill all fifty orbs.
        offer->ReleaseGameSkillItem(*database->FindSkill(9));
    }
    const std::vector<CollectibleItem*> orbs = Orbs();
    ASSERT_EQ(orbs.size(), 50u);
    // These keep the furthest offset on each side of the build point: offsets of -3 and 1 leave
    // left at -3 and right at 1.
    float left = 0;
    float right = 0;
    for (const CollectibleItem* orb : orbs) {
        const glm::vec3 at = orb->transform()->position();
        EXPECT_LE(std::abs(at.x - build.x), SelectSkillControler::kOrbSideSpread + 1e-4f);
        EXPECT_NEAR(at.z, build.z - SelectSkillControler::kOrbTowardCamera, 1e-4f);
        EXPECT_NEAR(at.y, build.y, 1e-4f);
        EXPECT_EQ(orb->_gameSkill.SkillID, 9);
        ExpectDrawableIcon(*orb->_SkillSprite);
        left = std::min(left, at.x - build.x);
        right = std::max(right, at.x - build.x);
    }
    EXPECT_LT(left, -2) << "the side offset spreads to both sides";
    EXPECT_GT(right, 2);
}

TEST_F(DrawTest, GateListsAreDistinctAndAShortPoolGivesFewerWithTheLogLine) {
    const std::vector<GameSkill*> three = offer->GetListSkillGate(3);
    EXPECT_EQ(Ids(three).size(), 3u);
    KeepOnly({7, 8, 22});
    for (int round = 0; round < 20; ++round) {
        // The pool holds exactly the three skills asked for, so each draw must return all of them,
        // and a repeat would leave one out.
        EXPECT_EQ(Ids(offer->GetListSkillGate(3)), (std::set<int>{7, 8, 22})) << "a gate list never repeats";
    }

    KeepOnly({7, 22});
    // Starts listening just before the short draw, so the one line counted belongs to it.
    rs::test::DevLogLines log;
    const std::vector<GameSkill*> fewer = Corvex::HookSlot<SkillOffer>::Get().GetListSkillGate(6);
    EXPECT_EQ(Ids(fewer), (std::set<int>{7, 22}));
    EXPECT_EQ(fewer.size(), 2u) << "never padded";
    EXPECT_EQ(log.Count("UseList: 2"), 1);

    KeepOnly({});
    EXPECT_TRUE(offer->GetListSkillGate(3).empty());
}

TEST_F(DrawTest, TheOpeningPickOrbsGoWithTheirRootAndCollectedOnesStay) {
    SkillOffer& hook = Corvex::HookSlot<SkillOffer>::Get();
    hook.SpawnSkillByPos(database->FindSkill(7), {3, 0, 5});
    hook.SpawnSkillByPos(database->FindSkill(8), {-3, 0, 5});
    std::vector<CollectibleItem*> orbs = Orbs();
    ASSERT_EQ(orbs.size(), 2u);
    EXPECT_EQ(orbs[0]->transform()->parent(), offer->WarpSkillChallenge->transform());
    EXPECT_NEAR(glm::length(orbs[0]->transform()->position() - glm::vec3(3, 0, 5)), 0, 1e-4f);
    // One orb is given back first, so the clearing below runs with one orb collected and one still
    // lying there.
    ObjectPoolManager::Unspawn(orbs[0]->gameObject());  // collected
    hook.UnspawnListChallengeSkill();
    EXPECT_TRUE(Orbs().empty());
    EXPECT_FALSE(offer->WarpSkillChallenge->activeSelf());
}

TEST_F(DrawTest, TheAccessorsWithNoCallerAnswerFromTheLiveLists) {
    // The answers fit the smaller of 3 and ten less ListLv6: 10 - 0 gives 3, 10 - 8 gives 2 and 10
    // - 10 gives 0.
    EXPECT_EQ(offer->SkillSlotAvaliable(), 3);
    offer->ListLv6 = 8;
    EXPECT_EQ(offer->SkillSlotAvaliable(), 2);
    offer->ListLv6 = SelectSkillControler::kAllLevel6;
    EXPECT_EQ(offer->SkillSlotAvaliable(), 0);
    // Compares addresses: the accessor must return the live list itself, not a copy.
    EXPECT_EQ(&offer->GetListSkillUse(), &offer->ListActiveSkill);
    EXPECT_EQ(offer->GetFullListSkill(), offer->SwitchSkillList(offer->SkillState));
    KeepOnly({12});
    // Skill 3 is at the top level by now, so the answer is the one skill still below it.
    EXPECT_EQ(offer->CheckMaxLevel(*database->FindSkill(3))->SkillID, 12);
}

}  // namespace
}  // namespace skills_test
