/*
 * Opens the merchant room with scripted random draws and checks which stalls stand, where they
 * stand, what they cost and what buying does. OpenRoom queues the draws, builds the room and waits
 * until the stalls are out; Stand then puts the tank in a stall, where 1.5 s completes a purchase.
 * Skill stalls need UseOffer before OpenRoom. Coins are set after opening, so each test knows the
 * tally it starts from.
 */
#include <vector>

#include "RoomFixture.h"
#include "core/services/Wallet.h"
#include "run/rooms/BlackMaketControl.h"
#include "run/rooms/BlackMaketItem.h"

namespace run_test {
namespace {

class MerchantRoomTest : public RoomTest {
protected:
    // The room with its stalls set out after the draws queued for the stall count and the key.
    std::vector<BlackMaketItem*> OpenRoom(int countDraw, int keyDraw = 0) {
        StartRun();
        // Refilled after StartRun, so no draw left from an earlier room shifts the two values. The
        // count draw is queued first because it is taken first.
        draws.queued.clear();
        draws.QueueWholeDraw(countDraw, 100);
        draws.QueueWholeDraw(keyDraw, 100);
        rs::Random::Install(&draws);
        merchant = BuildRoom("MerchantRoom")->GetComponent<BlackMaketControl>();
        Seconds(0.9f);
        EXPECT_TRUE(merchant->Stalls().empty()) << "the stalls wait 1 s";
        Seconds(0.2f);
        return merchant->Stalls();
    }
    // Stands in the stall for the given seconds.
    void Stand(BlackMaketItem* stall, float seconds) {
        // The tank is never taken out again here, so time passed after this call still counts as
        // standing in the stall.
        stall->TankEntered();
        Seconds(seconds);
    }
    ScriptedDraws draws;
    BlackMaketControl* merchant = nullptr;
};

TEST_F(MerchantRoomTest, StallsStandInACentredRowBeforeTheSeller) {
    struct Case {
        int count;
        std::vector<float> xs;
    };
    // Stalls are 4.5 apart around the middle: the first of 3 is at (0 - 1) * 4.5 = -4.5, the first
    // of 4 at (0 - 1.5) * 4.5 = -6.75. The row lies 3 in front of the seller, so z goes from 3 to
    // 0.
    const Case cases[] = {{3, {-4.5f, 0, 4.5f}}, {4, {-6.75f, -2.25f, 2.25f, 6.75f}}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const glm::vec3 at = BlackMaketControl::StallPosition(glm::vec3(0, 0, 3), c.count, i);
            EXPECT_FLOAT_EQ(at.x, c.xs[static_cast<size_t>(i)]);
            EXPECT_FLOAT_EQ(at.z, 0.0f);
        }
    }
}

TEST_F(MerchantRoomTest, ARareDrawAddsAKeyStallAndASecondOneMakesItGold) {
    struct Case {
        int countDraw;
        int keyDraw;
        size_t stalls;
        EBlackItemType key;
        int price;
    };
    // The rows sit on both sides of each step. A count draw of 90 adds no key stall and 91 does; a
    // key draw of 90 gives the normal key and 91 the gold one. The first row has no key, so its
    // last stall is the heal stall.
    const Case cases[] = {
        {90, 0, 3, EBlackItemType::Healing, 100},
        {91, 90, 4, EBlackItemType::KeyChestNomal, 200},
        {91, 91, 4, EBlackItemType::KeychestGold, 500},
    };
    UseOffer();
    for (const Case& c : cases) {
        const std::vector<BlackMaketItem*> stalls = OpenRoom(c.countDraw, c.keyDraw);
        ASSERT_EQ(stalls.size(), c.stalls);
        EXPECT_EQ(stalls[0]->ItemType, EBlackItemType::GameSkill);
        EXPECT_EQ(stalls[0]->ItemPrice, 150);
        EXPECT_EQ(stalls[1]->ItemPrice, 300);
        EXPECT_EQ(stalls[1]->_gameSkill.SkillID, offer.skills[1].SkillID);
        EXPECT_EQ(stalls[2]->ItemType, EBlackItemType::Healing);
        EXPECT_EQ(stalls.back()->ItemType, c.key);
        EXPECT_EQ(stalls.back()->ItemPrice, c.price);
        const float sellerX = merchant->MaketSeller->transform()->position().x;
        EXPECT_FLOAT_EQ(stalls.back()->transform()->position().x, sellerX + (c.stalls == 4 ? 6.75f : 4.5f));
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(MerchantRoomTest, TheHealStallHealsHalfTheFullHitPointsForOneHundredCoins) {
    const std::vector<BlackMaketItem*> stalls = OpenRoom(0);
    ASSERT_EQ(stalls.size(), 1u) << "without a skill offer only the heal stall stands";
    BlackMaketItem* heal = stalls[0];
    run->SetTotalCoin(130);
    tank->hitPoint = 10;
    // At 1.4 s nothing is bought yet; the 0.1 s that follows completes the 1.5 s. The price leaves
    // 130 - 100 = 30.
    Stand(heal, 1.4f);
    EXPECT_FALSE(heal->IsPurchase);
    Seconds(0.1f);
    EXPECT_TRUE(heal->IsPurchase);
    EXPECT_EQ(run->TotalCoin, 30);
    // Healing stops at full hit points. With a full value of 100, 10 would become 60.
    EXPECT_NEAR(tank->hitPoint, std::min(10 + tank->GetFullHitPoint() * 0.5f, tank->GetFullHitPoint()),
                1e-3f);
    EXPECT_FALSE(heal->ItemContainer->activeSelf());
    Seconds(2.0f);
    EXPECT_EQ(run->TotalCoin, 30) << "a bought stall stays empty";
}

TEST_F(MerchantRoomTest, AShortTallyIsRefusedEachFrameAndNothingIsTaken) {
    UseOffer();
    BlackMaketItem* stall = OpenRoom(0).at(0);
    run->SetTotalCoin(120);
    // Longer than a purchase needs, so only the missing 30 coins hold it back.
    Stand(stall, 2.0f);
    EXPECT_FALSE(stall->IsPurchase);
    EXPECT_EQ(run->TotalCoin, 120);
    EXPECT_TRUE(stall->FxPurchaseFalse->activeSelf());
    EXPECT_TRUE(chosen.empty());
    run->SetTotalCoin(150);  // coins arriving while the tank stands: the next frame buys
    // The standing time is already served, so one frame is enough, and a tally equal to the price
    // buys.
    Frames(1);
    EXPECT_TRUE(stall->IsPurchase);
    EXPECT_EQ(run->TotalCoin, 0);
    EXPECT_EQ(chosen, std::vector<int>{offer.skills[0].SkillID});
    // Coming back in clears the refusal effect left from the last visit.
    stall->TankLeft();
    stall->TankEntered();
    EXPECT_FALSE(stall->FxPurchaseFalse->activeSelf());
}

TEST_F(MerchantRoomTest, ALevelSixSkillCostsItsPriceAndReturnsOneHundred) {
    UseOffer();
    // The levels are set before the room opens, because the stalls take their skills from the
    // offer at that point.
    offer.skills[0].SkillLevel = 6;
    offer.skills[1].SkillLevel = 6;
    const std::vector<BlackMaketItem*> stalls = OpenRoom(0);
    run->SetTotalCoin(1000);
    Stand(stalls.at(0), 1.5f);
    EXPECT_EQ(run->TotalCoin, 1000 - 150 + 100);
    // The first stall is never left but takes nothing more once bought, so only the second price
    // counts: 950 - 300 + 100 = 750.
    Stand(stalls.at(1), 1.5f);
    EXPECT_EQ(run->TotalCoin, 1000 - 150 + 100 - 300 + 100);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(LogCount("Sell Item Get 100 coin - (skill da lv6)"), 2);
}

TEST_F(MerchantRoomTest, KeyStallsPutTheirKeyInTheWallet) {
    struct Case {
        int keyDraw;
        const char* id;
        int price;
    };
    // 600 coins cover either key and leave 400 or 100. The key stall is the last in the row, which
    // is why back() finds it.
    const Case cases[] = {{0, "keynomal", 200}, {99, "keyvip", 500}};
    for (const Case& c : cases) {
        const int keysBefore = Wallet::GetCurrency(c.id);
        BlackMaketItem* key = OpenRoom(99, c.keyDraw).back();
        run->SetTotalCoin(600);
        Stand(key, 1.5f);
        EXPECT_TRUE(key->IsPurchase);
        EXPECT_EQ(run->TotalCoin, 600 - c.price);
        EXPECT_EQ(Wallet::GetCurrency(c.id), keysBefore + 1) << c.id;
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(MerchantRoomTest, UnderTwoOfferedSkillsOnlySuppliedSkillStallsStand) {
    // Replaced before the room opens, so the stalls draw from the one-skill list.
    offer = SixSkillOffer(1);
    UseOffer();
    const std::vector<BlackMaketItem*> stalls = OpenRoom(0);
    ASSERT_EQ(stalls.size(), 2u);
    EXPECT_EQ(stalls[0]->ItemType, EBlackItemType::GameSkill);
    EXPECT_EQ(stalls[0]->_gameSkill.SkillID, offer.skills[0].SkillID);
    EXPECT_EQ(stalls[1]->ItemType, EBlackItemType::Healing);
    // The heal stall keeps its place as the third of three, (2 - 1) * 4.5 = 4.5, though only two
    // stand. A row closed up to two would put it at 2.25.
    EXPECT_FLOAT_EQ(stalls[1]->transform()->position().x,
                    merchant->MaketSeller->transform()->position().x + 4.5f);
}

}  // namespace
}  // namespace run_test
