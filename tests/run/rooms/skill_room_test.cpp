/*
 * Checks the skill room: its orb grid, the placing of its pedestals, the standing time that takes
 * a skill, the lock between partners and the rules for granting or selling. Most tests call
 * UseOffer and then OpenRoom, in that order, because the pedestals are set out from the offer in
 * force when the room is built. They then signal the tank by direct calls and let frames pass.
 * Outcomes are read from the chosen ids, the run's coin total and the log.
 */
#include <cmath>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "run/CollectibleItem.h"
#include "run/rooms/FirstRewardControl.h"
#include "run/rooms/FirstSkillItem.h"
#include "run/rooms/RoomSkillGrant.h"

namespace run_test {
namespace {

// Keeps the built room in a field, so tests that need the time before the pedestals or orbs appear
// can build it themselves instead of calling OpenRoom.
class SkillRoomTest : public RoomTest {
protected:
    // The room with its pedestals set out; pedestal order is A0, B0, A1, B1, A2, B2.
    std::vector<FirstSkillItem*> OpenRoom() {
        StartRun();
        room = BuildRoom("SkillRoom");
        // The pedestals are searched for only after two frames, which gives the new room time to
        // set them out.
        Frames(2);
        return Under<FirstSkillItem>(room);
    }
    rs::GameObject* room = nullptr;
};

TEST_F(SkillRoomTest, TheOrbGridIsTenByTenFromItsCornerAndLaidOnce) {
    StartRun();
    room = BuildRoom("SkillRoom");
    // 0.25 s is short of the delay and the further 0.1 s brings the total to 0.35 s, just past it.
    Seconds(0.25f);
    EXPECT_TRUE(Under<CollectibleItem>(room).empty()) << "the grid waits 0.3 s";
    Seconds(0.1f);
    const std::vector<CollectibleItem*> orbs = Under<CollectibleItem>(room);
    ASSERT_EQ(orbs.size(), 100u);
    // The spacing divides by the root of 99, not by 9. Nine steps therefore span 10.854, which
    // puts the last orb at x = 5.504 and z = 18.854.
    const float step = 12.0f / std::sqrt(99.0f);
    EXPECT_NEAR(step, 1.206f, 0.001f);
    EXPECT_NEAR(orbs.front()->transform()->position().x, -5.35f, 1e-3f);
    EXPECT_NEAR(orbs.front()->transform()->position().z, 8.0f, 1e-3f);
    const glm::vec3 last = orbs.back()->transform()->position();
    EXPECT_NEAR(last.x, -5.35f + 9 * step, 1e-3f);
    EXPECT_NEAR(last.z, 8.0f + 9 * step, 1e-3f);
    // Index 99 is the last of 100 orbs; the static formula has to agree exactly with where the orb
    // was really placed.
    EXPECT_EQ(FirstRewardControl::GridPosition(99, 100, 12), last);

    room->SetActive(false);
    room->SetActive(true);
    // Longer than the 0.3 s delay, so a second grid would have shown up by now.
    Seconds(0.5f);
    EXPECT_EQ(Under<CollectibleItem>(room).size(), 100u) << "a room met again lays no second grid";
}

TEST_F(SkillRoomTest, WithoutASkillOfferNoPedestalIsSetOut) {
    EXPECT_TRUE(OpenRoom().empty());
}

TEST_F(SkillRoomTest, PedestalPairsStandEitherSideOfTheirCentres) {
    UseOffer();
    const std::vector<FirstSkillItem*> pedestals = OpenRoom();
    ASSERT_EQ(pedestals.size(), 6u);
    // A stands 2 to the right of its centre and B 2 to the left: A at -5, 2 and 9, B at -9, -2 and
    // 5.
    const float centres[] = {-7, 0, 7};
    for (int p = 0; p < 3; ++p) {
        FirstSkillItem* a = pedestals[2 * p];
        FirstSkillItem* b = pedestals[2 * p + 1];
        EXPECT_FLOAT_EQ(a->transform()->position().x, centres[p] + 2);
        EXPECT_FLOAT_EQ(b->transform()->position().x, centres[p] - 2);
        // The links run both ways, so whichever pedestal is used can lock and close the other.
        EXPECT_EQ(a->NextSkill.get(), b);
        EXPECT_EQ(b->NextSkill.get(), a);
        EXPECT_EQ(a->_gameSkill.SkillID, offer.skills[2 * p].SkillID);
        EXPECT_EQ(b->_gameSkill.SkillID, offer.skills[2 * p + 1].SkillID);
        EXPECT_EQ(a->ItemImage->sprite, offer.skills[2 * p].ImageThump);
    }
}

TEST_F(SkillRoomTest, StandingAboutOnePointFourThreeSecondsTakesTheSkill) {
    UseOffer();
    const std::vector<FirstSkillItem*> pedestals = OpenRoom();
    ASSERT_EQ(pedestals.size(), 6u);
    FirstSkillItem* a = pedestals[0];
    a->TankEntered();
    // The bar gains 0.7 a second and is full after 1 / 0.7 = 1.43 s. At 60 frames a second that is
    // frame 86, between the checks at 84 and 88.
    Frames(84);  // 1.40 s
    EXPECT_TRUE(chosen.empty());
    Frames(4);  // 1.467 s
    ASSERT_EQ(chosen, std::vector<int>{offer.skills[0].SkillID});
    EXPECT_TRUE(a->IsCollected);
    // The partner is closed together with the pedestal that was used, which limits each pair to
    // one skill.
    EXPECT_TRUE(pedestals[1]->IsCollected);
    EXPECT_FALSE(a->ItemContainer->activeSelf());
    EXPECT_TRUE(a->FxPurchaseDone->activeSelf());
    Seconds(2.5f);
    EXPECT_NEAR(a->transform()->position().y, FirstSkillItem::kSinkHeight, 1e-3f);
    EXPECT_NEAR(pedestals[1]->transform()->position().y, FirstSkillItem::kSinkHeight, 1e-3f);
    EXPECT_EQ(chosen.size(), 1u) << "a closed pair takes nothing more";
}

TEST_F(SkillRoomTest, LeavingAfterOneSecondStartsTheBarAgain) {
    UseOffer();
    FirstSkillItem* a = OpenRoom().at(0);
    a->TankEntered();
    Seconds(1.0f);
    EXPECT_NEAR(a->BarFill(), 0.7f, 0.01f);
    a->TankLeft();
    // Checked without a frame in between: leaving empties the bar at once.
    EXPECT_EQ(a->BarFill(), 0.0f);
    a->TankEntered();
    // If the first second had been kept, the bar would now stand at 1.4 and the skill would be
    // taken. Starting from zero it is at 0.7, and the next half second fills it.
    Seconds(1.0f);
    EXPECT_TRUE(chosen.empty());
    Seconds(0.5f);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(SkillRoomTest, ThePartnerIsLockedWhileOnePedestalCounts) {
    UseOffer();
    const std::vector<FirstSkillItem*> pedestals = OpenRoom();
    FirstSkillItem* a = pedestals.at(0);
    FirstSkillItem* b = pedestals.at(1);
    a->TankEntered();
    b->TankEntered();
    EXPECT_FALSE(b->IsEnter);
    Seconds(1.0f);
    EXPECT_EQ(b->BarFill(), 0.0f);
    // 1.6 s in total is past the 1.43 s that A needs, and only A's skill arrives.
    Seconds(0.6f);
    EXPECT_EQ(chosen, std::vector<int>{offer.skills[0].SkillID});
}

TEST_F(SkillRoomTest, ALevelSixSkillPaysOneHundredCoins) {
    UseOffer();
    // Changed before the room is opened, so the pedestal is set out with a skill already at level
    // six.
    offer.skills[0].SkillLevel = 6;
    FirstSkillItem* a = OpenRoom().at(0);
    const float before = run->TotalCoin;
    a->TankEntered();
    Seconds(1.6f);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(run->TotalCoin, before + 100);
    EXPECT_EQ(LogCount("Sell Item Get 100 coin - (skill da lv6)"), 1);
}

TEST_F(SkillRoomTest, WithFiveOfferedSkillsTheLonePedestalWorks) {
    // Five skills make two full pairs and one pedestal without a partner, so entering and taking
    // have to work with a null NextSkill.
    offer = SixSkillOffer(5);
    UseOffer();
    const std::vector<FirstSkillItem*> pedestals = OpenRoom();
    ASSERT_EQ(pedestals.size(), 5u);
    FirstSkillItem* lone = pedestals.back();
    EXPECT_FALSE(lone->NextSkill);
    lone->TankEntered();
    EXPECT_TRUE(lone->IsEnter);
    Seconds(1.6f);
    EXPECT_EQ(chosen, std::vector<int>{offer.skills[4].SkillID});
}

// The check every room shares: a full group sells a new skill but levels one it holds.
TEST_F(SkillRoomTest, FullGroupsSellNewSkillsAndLevelHeldOnes) {
    UseOffer();
    StartRun();
    struct Case {
        EGameSkillType type;
        bool held;
        const char* reason;  // empty: levelled
    };
    const Case cases[] = {
        {EGameSkillType::BuffSkill, false, "buff skill full"},
        {EGameSkillType::BuffSkill, true, ""},
        {EGameSkillType::ActiveSkill, false, "action skill full"},
        {EGameSkillType::ActiveSkill, true, ""},
    };
    // Sized once and never grown, so the pointers stored in the offer stay valid. The same five
    // skills, ids 10 to 14, fill both groups.
    std::vector<GameSkill> group(5);
    for (size_t i = 0; i < group.size(); ++i) {
        group[i].SkillID = 10 + static_cast<int>(i);
        group[i].SkillLevel = 2;
        offer.buff.push_back(&group[i]);
        offer.active.push_back(&group[i]);
    }
    for (const Case& c : cases) {
        chosen.clear();
        const float before = run->TotalCoin;
        GameSkill skill;
        skill.skillType = c.type;
        skill.SkillLevel = 2;
        // 12 is one of the ids in the group and 99 is not, which alone decides between levelling
        // and selling here. Level 2 keeps the level-six sale out of play.
        skill.SkillID = c.held ? 12 : 99;
        const bool granted = RoomSkillGrant::CheckCollectGameSkill(skill);
        const bool sold = std::string(c.reason).size() > 0;
        EXPECT_EQ(granted, !sold) << c.reason;
        EXPECT_EQ(run->TotalCoin, before + (sold ? 100 : 0)) << c.reason;
        EXPECT_EQ(chosen.size(), sold ? 0u : 1u) << c.reason;
        if (sold) {
            EXPECT_EQ(LogCount(std::string("Sell Item Get 100 coin - (") + c.reason + ")"), 1);
        }
    }
    // Only the buff group shrinks, to 10 to 13, so the unheld id 99 that was sold above is now
    // granted.
    offer.buff.pop_back();  // four in the group: a new one is taken
    chosen.clear();
    GameSkill fresh;
    fresh.skillType = EGameSkillType::BuffSkill;
    fresh.SkillID = 99;
    EXPECT_TRUE(RoomSkillGrant::CheckCollectGameSkill(fresh));
}

}  // namespace
}  // namespace run_test
