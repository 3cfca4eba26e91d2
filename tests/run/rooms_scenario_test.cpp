/*
 * Runs a whole chapter with scripted driving and scripted room visits, then compares each room's
 * coin change with what that kind of room should pay. Play advances engine, driver and visitor
 * together until the win or loss listener records a result, and the visitor's records are then
 * checked room by room. Collect presses the results button last, after which the wallet, the
 * unlocked chapter and the menu count are read. Each test picks its skill offer through standIn
 * before Play: six skills, the scene's own or an empty one.
 */
#include <memory>
#include <vector>

#include "RoomFixture.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/runtime/RewardedVideo.h"
#include "run/PanelVicLose.h"
#include "run/VictoryPopupControl.h"
#include "support/ChapterProfile.h"
#include "support/ScriptedRoomVisitor.h"
#include "support/ScriptedRunDriver.h"

namespace run_test {
namespace {

using Record = test_support::ScriptedRoomVisitor::RoomRecord;

// Every video is watched to the end at once.
class CompletedVideo : public rs::RewardedVideoProvider {
public:
    bool IsReady() const override { return true; }
    // Answers inside the call itself, so no frame passes between asking for a video and its
    // reward.
    void Show(std::function<void(const rs::RewardedVideoResult&)> done) override { done({true, "scripted"}); }
};

// Chapter 1 of "Main Game" from its start to the collected results, the rooms played on the way.
class RoomsScenarioTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The engine holds the address of a fixture member; TearDown takes it out again before
        // that member is gone.
        engine.AddSystem(&tweens);
        // Counts requests for the menu instead of building one.
        buildMenu = [this] { ++menuLoads; };
        MyEventManager::EvtWinLose.Add(this, [this](bool won) { results.push_back(won); });
        MyEventManager::ChooseSkillEvent.Add(this, [this](int id) { chosen.push_back(id); });
        rs::RewardedVideo::SetProvider(std::make_unique<CompletedVideo>());
        test_support::SaveChapterProfile(1);
    }
    void TearDown() override {
        // Only an offer that this fixture supplied is taken out; null stands for the scene's own.
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Uninstall(standIn);
        }
        rs::RewardedVideo::SetProvider(nullptr);
        // Removed before the world is emptied, so events raised while objects are destroyed do not
        // reach this fixture.
        MyEventManager::EvtWinLose.Remove(this);
        MyEventManager::ChooseSkillEvent.Remove(this);
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    void Play(float limitSeconds) {
        // Failing here leaves only Play. The empty results list then makes the test's next ASSERT
        // fail.
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Install(standIn);  // in place of the scene's own offer
        }
        // Converts game seconds to steps of 1/30 s, so 1800 becomes at most 54000 steps. Running
        // out of steps leaves results empty, which the caller reports as a failure.
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && results.empty(); ++frame) {
            engine.Tick(1.0f / 30.0f);
            // Both scripts step after the tick and so see the finished frame; their actions take
            // effect from the next one.
            driver.Step();
            visitor.Step();
        }
        // Gives the results popup a second to appear before Collect looks for it.
        Frames(30);
    }
    void Collect() {
        std::vector<VictoryPopupControl*> popups = rs::FindObjectsOfType<VictoryPopupControl>();
        // Exactly one popup is required, which also guards the index 0 used below against an empty
        // list.
        ASSERT_EQ(popups.size(), 1u);
        ASSERT_TRUE(popups[0]->VictoryPanel);
        popups[0]->VictoryPanel->CollectBtn->Press();
        // Callers read the wallet, the profile and the menu count after this, so the press gets
        // five frames to be carried out.
        Frames(5);
    }
    static int Sum(const std::vector<Record>& records, Record::Kind kind, int Record::*field) {
        int total = 0;
        for (const Record& record : records) {
            // Records of another kind add zero; the member pointer names the field to total, such
            // as gemRows or skillRows.
            total += record.kind == kind ? record.*field : 0;
        }
        return total;
    }
    // Each room's coin change, from its opening to the next fight gate, is what it paid.
    static void ExpectRoomPayments(const std::vector<Record>& records, float merchantSpent) {
        for (const Record& record : records) {
            // Stops at the first room that was not closed, since the change below needs its
            // closing amount.
            ASSERT_TRUE(record.closed);
            const float change = record.coinsAtClose - record.coinsAtOpen;
            switch (record.kind) {
                case Record::kSkill:
                    EXPECT_EQ(change, 0.0f);
                    break;
                case Record::kMerchant:
                    // Spending lowers the room's gain: 250 spent leaves a change of 350, and 100
                    // spent leaves 500.
                    EXPECT_EQ(change, 600.0f - merchantSpent);
                    break;
                case Record::kDropPin:
                    EXPECT_EQ(change, static_cast<float>(record.coinRows));
                    // Coins and gems are added together, so a room that paid in gems alone still
                    // passes.
                    EXPECT_GT(record.coinRows + record.gemRows, 0) << "the balls landed and paid";
                    break;
            }
        }
    }

    rs::TweenSystem tweens;
    SixSkillOffer offer;
    SkillOffer noOffer;              // the neutral offer: an empty pool
    // Must be set before Play, which installs it after the scene is loaded, and left alone
    // afterwards, because TearDown uninstalls whatever it points at.
    SkillOffer* standIn = &noOffer;  // installed once the scene is built
    test_support::ScriptedRunDriver driver{test_support::ScriptedRunDriver::Settings{0.5f, 5.0f, 0.25f}};
    test_support::ScriptedRoomVisitor visitor;
    // Doubles as the stop signal for the loop in Play.
    std::vector<bool> results;
    std::vector<int> chosen;
    int menuLoads = 0;
};

TEST_F(RoomsScenarioTest, WithSixOfferedSkillsEveryRoomIsPlayedAndPaysThroughToTheResults) {
    standIn = &offer;
    const int gemsBefore = Wallet::GetCurrency("gems");
    Play(1800);
    ASSERT_EQ(results, std::vector<bool>{true});
    const std::vector<std::pair<int, ENextWaveType>> rooms{{1, ENextWaveType::x3Skill},
                                                           {6, ENextWaveType::plinko},
                                                           {9, ENextWaveType::x3Skill},
                                                           {12, ENextWaveType::plinko},
                                                           {15, ENextWaveType::BlackMarket}};
    // Compared as an ordered list, so the kind of each room and its place in the chapter both have
    // to match.
    EXPECT_EQ(driver.rooms, rooms);
    ASSERT_EQ(visitor.records.size(), 5u);
    // Three pairs in each of two skill rooms, one pedestal taken from each pair.
    EXPECT_EQ(visitor.pedestalsTaken, 6);
    EXPECT_EQ(visitor.drops, 4);
    EXPECT_EQ(visitor.stallsBought, 2);
    // Pedestal A of each pair in both rooms, then the merchant's first skill stall.
    EXPECT_EQ(chosen.size(), 7u);
    // Both purchases reach the check as one sum of 250, so their order and split are not tested.
    ExpectRoomPayments(visitor.records, 100 + 150);
    EXPECT_EQ(Sum(visitor.records, Record::kDropPin, &Record::skillRows), 0) << "no owned skill can go up";
    // Taken before Collect, so gems paid by the results screen cannot blur what the drop-pin rooms
    // paid.
    EXPECT_EQ(Wallet::GetCurrency("gems") - gemsBefore,
              Sum(visitor.records, Record::kDropPin, &Record::gemRows));

    // Read after the run and just before collecting, so the rise comes from the results and not
    // from the rooms.
    const int coinsBefore = Wallet::GetCurrency("coins");
    Collect();
    EXPECT_GT(Wallet::GetCurrency("coins"), coinsBefore) << "the results are collected";
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(RoomsScenarioTest, WithTheScenesOwnOfferEveryRoomIsPlayedAndPaysThroughToTheResults) {
    // Null leaves the scene's offer in its slot. Its skills are not known to the test, so the
    // count of chosen ones is only bounded from below.
    standIn = nullptr;
    Play(1800);
    ASSERT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_EQ(visitor.pedestalsTaken, 6);
    EXPECT_EQ(visitor.drops, 4);
    EXPECT_EQ(visitor.stallsBought, 2);
    EXPECT_GE(chosen.size(), 7u);
    Collect();
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(RoomsScenarioTest, WithoutASkillOfferTheRoomsPayOnlyCoinsAndGems) {
    // The default empty offer stays in place: no pedestals, no skill stall, and 100 spent on the
    // heal alone.
    const int gemsBefore = Wallet::GetCurrency("gems");
    Play(1800);
    ASSERT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_EQ(visitor.pedestalsTaken, 0);
    EXPECT_EQ(visitor.drops, 4);
    EXPECT_EQ(visitor.stallsBought, 1) << "only the heal stall stands";
    // With an empty pool nothing may be chosen during the whole run, not only inside the rooms.
    EXPECT_TRUE(chosen.empty());
    ExpectRoomPayments(visitor.records, 100);
    EXPECT_EQ(Wallet::GetCurrency("gems") - gemsBefore,
              Sum(visitor.records, Record::kDropPin, &Record::gemRows));
    Collect();
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
}  // namespace run_test
