/*
 * Checks the prizes of the drop-pin board and the play around its drop button. The prize tests
 * either deal the board many times and compare shares, or write a known prize into a slot and call
 * PinHit directly, so that no ball has to fall. The play tests step through time and read the
 * button, the drop count and the balls. The waits matter because the board sets itself up
 * gradually: 0.2 s pass before prizes are touched, and about 1.1 s before the circles and the
 * first ball are expected.
 */
#include <set>
#include <vector>

#include "DropPinFixture.h"
#include "core/services/Wallet.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Time.h"
#include "run/rooms/CircleAddPin.h"
#include "run/rooms/PinSlot.h"
#include "run/rooms/Pinball.h"

namespace run_test {
namespace {

// Counts the kinds of prize the board deals over many deals.
struct PrizeTally {
    int skills = 0;
    int coins = 0;
    int gems = 0;
    int total() const { return skills + coins + gems; }
};

class DropPinPrizeTest : public DropPinTest {
protected:
    // Deals the whole board the given number of times and checks each slot's value and picture
    // against its kind. The gem range is a parameter because it changes with the offer: 3 to 6
    // when no skill can go up, 2 to 5 when one can.
    PrizeTally Deal(int rounds, int gemLow, int gemHigh) {
        PrizeTally tally;
        for (int round = 0; round < rounds; ++round) {
            board->PinSlotGenerate();
            for (const rs::Ref<PinSlot>& slot : board->_PinSlots) {
                switch (slot->Pintype) {
                    case PinSlot::kSkill:
                        ++tally.skills;
                        EXPECT_EQ(slot->Pinvalue, 1);
                        EXPECT_EQ(slot->ThumpImage->sprite, slot->PinSkill.ImageThump);
                        break;
                    case PinSlot::kCoins:
                        ++tally.coins;
                        EXPECT_GE(slot->Pinvalue, 500);
                        EXPECT_LE(slot->Pinvalue, 1999);
                        EXPECT_EQ(slot->ThumpImage->sprite, board->GoldSprite);
                        break;
                    // Any other kind is counted as gems, and the range and picture checks would
                    // then expose a kind that is not.
                    default:
                        ++tally.gems;
                        EXPECT_GE(slot->Pinvalue, gemLow);
                        EXPECT_LE(slot->Pinvalue, gemHigh);
                        EXPECT_EQ(slot->ThumpImage->sprite, board->GemSprite);
                        break;
                }
            }
        }
        return tally;
    }
    // Holds the skills that offer.owned points at, so it has to reach its final size before their
    // addresses are taken.
    std::vector<GameSkill> owned;
};

TEST_F(DropPinPrizeTest, WithNoSkillThatCanGoUpEverySlotPaysCoinsOrGemsEvenly) {
    UseOffer();
    OpenBoard();
    Seconds(0.2f);
    // The level only chooses the pass: at 0 the offer lists nothing, at 6 it lists the one skill
    // that is already at its last level. Both must give the same even split.
    for (int level : {0, 6}) {  // none owned, then one owned at its last level
        owned.assign(1, GameSkill{});
        owned[0].SkillLevel = 6;
        offer.owned.clear();
        if (level == 6) {
            offer.owned.push_back(&owned[0]);
        }
        const PrizeTally tally = Deal(300, 3, 6);
        EXPECT_EQ(tally.skills, 0);
        EXPECT_NEAR(static_cast<double>(tally.gems) / tally.total(), 0.5, 0.05);
    }
}

TEST_F(DropPinPrizeTest, WithASkillThatCanGoUpSlotsAreEightSkillsInTen) {
    UseOffer();
    OpenBoard();
    Seconds(0.2f);
    // Sized before the pointers below are taken, since growing later could move the skills.
    owned.resize(2);
    owned[0].SkillID = 7;
    owned[0].SkillLevel = 2;
    owned[0].ImageThump = "ui/rooms/heal.png";
    owned[1].SkillID = 8;
    owned[1].SkillLevel = 6;  // still drawn
    // One skill at level 2 is enough for skill slots to be dealt, and the level 6 skill beside it
    // stays in the draw.
    offer.owned = {&owned[0], &owned[1]};
    const PrizeTally tally = Deal(500, 2, 5);
    EXPECT_NEAR(static_cast<double>(tally.skills) / tally.total(), 0.8, 0.03);
    EXPECT_NEAR(static_cast<double>(tally.coins) / tally.total(), 0.1, 0.02);
    EXPECT_NEAR(static_cast<double>(tally.gems) / tally.total(), 0.1, 0.02);
    // The slots still hold the last of the 500 deals, so the ids gathered here come from that deal
    // alone.
    std::set<int> drawn;
    for (const rs::Ref<PinSlot>& slot : board->_PinSlots) {
        if (slot->HasSkill()) {
            drawn.insert(slot->PinSkill.SkillID);
        }
    }
    EXPECT_FALSE(drawn.empty());
}

TEST_F(DropPinPrizeTest, CoinSlotsShareOneRowAndPayTheTally) {
    OpenBoard();
    Seconds(0.2f);
    board->_PinSlots[0]->SetPrize(PinSlot::kCoins, 700, board->GoldSprite);
    board->_PinSlots[3]->SetPrize(PinSlot::kCoins, 1200, board->GoldSprite);
    const float before = run->TotalCoin;
    board->PinHit(0, *board->_PinSlots[0]->transform(), nullptr);
    board->PinHit(3, *board->_PinSlots[3]->transform(), nullptr);
    const std::vector<PlinkoRewardItem*> rows = board->Rows();
    // Coins carry no skill id, so both hits get the same row id and the second adds to the first:
    // 700 + 1200 = 1900.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->RewardID, "1_XX");
    EXPECT_EQ(rows[0]->RewardValue, 1900);
    EXPECT_EQ(rows[0]->ValueLabel(), "+1900");
    EXPECT_EQ(run->TotalCoin, before + 1900);
}

TEST_F(DropPinPrizeTest, ALevelSixSkillSlotPaysOneHundredCoinsAndItsRowShowsPlusOne) {
    UseOffer();
    OpenBoard();
    Seconds(0.2f);
    GameSkill top;
    top.SkillID = 42;
    top.SkillLevel = 6;
    board->_PinSlots[1]->SetSkill(top);
    const float before = run->TotalCoin;
    // The third argument is the slot's skill; coin and gem hits pass null there. At level 6 the
    // hit pays 100 coins and raises no choice event, yet the row still counts it as one skill.
    board->PinHit(1, *board->_PinSlots[1]->transform(), &board->_PinSlots[1]->Skill());
    ASSERT_EQ(board->Rows().size(), 1u);
    EXPECT_EQ(board->Rows()[0]->RewardID, "0_42");
    EXPECT_EQ(board->Rows()[0]->ValueLabel(), "+1");
    EXPECT_EQ(run->TotalCoin, before + 100);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(LogCount("Sell Item Get 100 coin - (skill da lv6)"), 1);

    top.SkillLevel = 3;  // a skill that can go up is levelled through the choice event
    // SetSkill is not called again, so this relies on Skill() reading the new level from top
    // itself and not from an earlier copy. The row id is unchanged, so its count goes from 1 to 2.
    board->PinHit(1, *board->_PinSlots[1]->transform(), &board->_PinSlots[1]->Skill());
    EXPECT_EQ(chosen, std::vector<int>{42});
    EXPECT_EQ(board->Rows()[0]->ValueLabel(), "+2");
}

TEST_F(DropPinPrizeTest, GemsArePaidToTheWalletAtOnce) {
    OpenBoard();
    Seconds(0.2f);
    // The balance is read first and only the difference is checked, so gems already in the wallet
    // do not matter.
    const int gemsBefore = Wallet::GetCurrency("gems");
    board->_PinSlots[2]->SetPrize(PinSlot::kGems, 4, board->GemSprite);
    board->PinHit(2, *board->_PinSlots[2]->transform(), nullptr);
    EXPECT_EQ(Wallet::GetCurrency("gems"), gemsBefore + 4);
    EXPECT_EQ(board->Rows().at(0)->RewardID, "2_XX");
}

class DropPinPlayTest : public DropPinTest {};

TEST_F(DropPinPlayTest, FourCirclesStandOnFourPlacesAndEachDoublesOneBallOnce) {
    OpenBoard();
    const size_t places = board->ListPosx2.size();
    // Copied before the wait, because each circle set out takes its place off ListPosx2 and the
    // list ends four shorter.
    std::vector<glm::vec3> candidates;
    for (const rs::Ref<rs::Transform>& place : board->ListPosx2) {
        candidates.push_back(place->position());
    }
    Seconds(1.1f);
    const std::vector<CircleAddPin*> circles = Under<CircleAddPin>(board->gameObject());
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(board->ListPosx2.size(), places - 4);
    // A set keeps equal positions once, so four entries prove that no two circles share a place.
    std::set<std::pair<float, float>> used;
    for (CircleAddPin* circle : circles) {
        const glm::vec3 at = circle->transform()->position();
        used.insert({at.x, at.y});
        bool onPlace = false;
        for (const glm::vec3& candidate : candidates) {
            onPlace = onPlace || glm::length(candidate - at) < 1e-3f;
        }
        EXPECT_TRUE(onPlace);
        // A twin is created under the circle's warpBall, which here has to be the board's wall
        // object and not the holder.
        EXPECT_EQ(circle->warpBall.get(), board->WallColl->transform());
    }
    EXPECT_EQ(used.size(), 4u);

    rs::GameObject* ball = board->warpBall->transform()->GetChild(0)->gameObject();
    rs::Collider2D* shape = ball->GetComponent<rs::CircleCollider2D>();
    // The trigger is called directly with the ball still in the holder. The second call comes
    // before any frame has passed, so it reaches the same circle, which must not make another
    // twin.
    circles[0]->OnTriggerEnter2D(*shape);
    circles[0]->OnTriggerEnter2D(*shape);
    Frames(1);
    int twins = 0;
    // The first ball still hangs in the holder, so any Pinball found here is a twin. It has to
    // start at rest.
    for (int i = 0; i < board->WallColl->transform()->childCount(); ++i) {
        rs::Transform* child = board->WallColl->transform()->GetChild(i);
        if (child->gameObject()->GetComponent<Pinball>() != nullptr) {
            ++twins;
            EXPECT_EQ(child->gameObject()->GetComponent<rs::Rigidbody2D>()->velocity(), glm::vec2(0.0f));
        }
    }
    EXPECT_EQ(twins, 1);
    EXPECT_EQ(Under<CircleAddPin>(board->gameObject()).size(), 3u);
}

TEST_F(DropPinPlayTest, TheDropButtonWaitsOffersAVideoDropAndThenGoes) {
    OpenBoard();
    Seconds(1.1f);
    EXPECT_EQ(board->BtnTxt->text, "Drop");
    EXPECT_FALSE(board->AdIcon->activeSelf());
    EXPECT_FALSE(board->CloseBtn->gameObject()->activeSelf());
    board->DropBtn->Press();
    EXPECT_EQ(board->ClickNumber, 1);
    EXPECT_EQ(board->BtnTxt->text, "Waiting..");
    EXPECT_FALSE(board->DropBtn->IsInteractable());
    // The press counts the drop at once, but the ball leaves the holder over the next frames.
    Frames(2);
    EXPECT_EQ(board->warpBall->transform()->childCount(), 0) << "the ball was released";
    // The button is still waiting after 1.9 s and back after another 0.15 s, so these two steps
    // bracket the 2 s wait from both sides.
    Seconds(1.9f);
    EXPECT_EQ(board->BtnTxt->text, "Waiting..");
    Seconds(0.15f);
    EXPECT_EQ(board->BtnTxt->text, "Drop Again");
    EXPECT_TRUE(board->AdIcon->activeSelf());
    EXPECT_TRUE(board->DropBtn->IsInteractable());
    EXPECT_EQ(board->warpBall->transform()->childCount(), 1);
    Seconds(1.0f);
    EXPECT_TRUE(board->CloseBtn->gameObject()->activeSelf()) << "3 s after the first drop";

    // Hidden by hand, so that its return further down can only come from the second drop.
    board->CloseBtn->gameObject()->SetActive(false);
    board->DropBtn->Press();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(board->VideoShowing());
    EXPECT_FALSE(board->DropBtn->IsInteractable());
    // The first call goes through the disabled button. The second goes past it straight to the
    // board, which has to refuse by itself while a video is showing.
    board->DropBtn->Press();
    board->ClickDrop();
    EXPECT_EQ(videos.size(), 1u) << "one video at a time";
    // Only the finished video counts the second drop and releases the ball. The button is then
    // hidden, so there is no third drop.
    EndVideo(true);
    EXPECT_EQ(board->ClickNumber, 2);
    EXPECT_FALSE(board->DropBtn->gameObject()->activeSelf());
    Frames(2);
    EXPECT_EQ(board->warpBall->transform()->childCount(), 0);
    // The 3 s run from the second drop: at about 2.9 s the close button is still hidden, and 0.15
    // s later it shows.
    Seconds(2.9f);
    EXPECT_FALSE(board->CloseBtn->gameObject()->activeSelf());
    Seconds(0.15f);
    EXPECT_TRUE(board->CloseBtn->gameObject()->activeSelf()) << "3 s after the second drop";
}

TEST_F(DropPinPlayTest, AVideoNotWatchedToTheEndGivesTheDropBack) {
    OpenBoard();
    Seconds(1.1f);
    board->ClickDrop();
    Seconds(2.1f);
    board->ClickDrop();
    ASSERT_EQ(videos.size(), 1u);
    EndVideo(false);
    EXPECT_EQ(board->ClickNumber, 1);
    EXPECT_TRUE(board->DropBtn->gameObject()->activeSelf());
    EXPECT_TRUE(board->DropBtn->IsInteractable());
    EXPECT_EQ(board->warpBall->transform()->childCount(), 1) << "the second ball still waits";
    // The same offer can be taken again. EndVideo removed the first request from the list, so its
    // size is 1 once more.
    board->ClickDrop();
    ASSERT_EQ(videos.size(), 1u);
    EndVideo(true);
    EXPECT_EQ(board->ClickNumber, 2);

    rs::RewardedVideo::SetProvider(nullptr);  // none ready: answered at once, not completed
    // Builds a second room and points board at it, so the drop count starts from 0 again.
    OpenBoard();
    Seconds(1.1f);
    board->ClickDrop();
    Seconds(2.1f);
    board->ClickDrop();
    EXPECT_EQ(board->ClickNumber, 1);
    EXPECT_TRUE(board->DropBtn->IsInteractable());
}

TEST_F(DropPinPlayTest, ATapInTheFirstSecondCountsADropAndReleasesNothing) {
    OpenBoard();
    Seconds(0.5f);
    // At 0.5 s no ball has reached the holder yet, so the tap uses up the first drop with nothing
    // to release.
    board->ClickDrop();
    EXPECT_EQ(board->ClickNumber, 1);
    Frames(2);
    EXPECT_EQ(BallsOnBoard(), 0);
    // By 1.1 s in all the ball has arrived and stays in the holder: the early tap is not saved up
    // for it.
    Seconds(0.6f);
    EXPECT_EQ(board->warpBall->transform()->GetChild(0)->parent(), board->warpBall->transform());
    for (int i = 0; i < board->WallColl->transform()->childCount(); ++i) {
        EXPECT_EQ(board->WallColl->transform()->GetChild(i)->gameObject()->GetComponent<Pinball>(), nullptr);
    }
}

TEST_F(DropPinPlayTest, TheBoardKeepsTimeRunningAndPausingOffUntilClosed) {
    OpenBoard();
    EXPECT_FALSE(run->PauseReady);
    Frames(2);
    // Both values are set wrong by hand and one frame has to put them right, which shows that the
    // open board keeps applying them after it has opened.
    run->PauseReady = true;
    rs::Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(rs::Time::timeScale(), 1.0f);
    EXPECT_FALSE(run->PauseReady);
    Seconds(1.1f);
    // The close button appears 3 s after a drop, so the test has to drop once before it can close
    // the board.
    board->ClickDrop();
    Seconds(3.1f);
    ASSERT_TRUE(board->CloseBtn->gameObject()->activeSelf());
    board->CloseBtn->Press();
    EXPECT_TRUE(run->PauseReady);
    EXPECT_FALSE(board->gameObject()->activeSelf());
    // Gives a hidden board the chance to switch pausing off again, which it must not do.
    Frames(2);
    EXPECT_TRUE(run->PauseReady) << "a hidden board leaves pausing alone";

    board->gameObject()->SetActive(true);  // shown again: the drop count and rows are kept
    Frames(1);
    EXPECT_EQ(board->ClickNumber, 1);
    EXPECT_FALSE(run->PauseReady);
}

}  // namespace
}  // namespace run_test
