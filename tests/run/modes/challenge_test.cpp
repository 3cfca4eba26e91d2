/*
 * Checks the challenge screen from stored records to rows, rewards and the start of a run. A test
 * saves a profile, builds a small screen in code, then clicks its buttons or calls its handler and
 * reads back the rows, wallet, profile and run request. The real run scene is swapped for a
 * counter, so starting a challenge shows up as a number instead of loading the game. Records must
 * be saved before the screen is built, because the rows are made from the stored profile.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/data/Analytics.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "run/EndingsFixture.h"
#include "run/modes/ChallengeControl.h"
#include "run/modes/ChallengeLevel.h"

namespace run_test {
namespace {

class ChallengeTest : public EndingsTest {
protected:
    void SetUp() override {
        EndingsTest::SetUp();
        // Kept before the replacement is registered, since the registry outlives this test. The
        // replacement captures this fixture, so leaving it in place after TearDown would keep a
        // dangling pointer for the next load of that scene.
        realRunScene = rs::SceneManager::Registry()["Main Game"];
        rs::SceneManager::Register("Main Game", [this] { ++runLoads; });
    }
    void TearDown() override {
        rs::SceneManager::Registry()["Main Game"] = realRunScene;
        EndingsTest::TearDown();
    }
    // Replaces the whole list with count default records, dropping earlier progress. The optional
    // change runs after that and before the save, so it can mark single entries by index.
    void SaveRecords(int count, int lastUnlocked, const std::function<void(UserData&)>& change = {}) {
        UserData profile = MyUserData::LoadUserData();
        profile.ListChallengeInfo.assign(static_cast<size_t>(count), MyChallengeInfo{});
        profile.LastUnlockChapter = lastUnlocked;
        if (change) {
            change(profile);
        }
        MyUserData::SaveUsetData(profile);
    }
    rs::GameObject* ButtonWithText(const std::string& name, rs::Transform* parent) {
        rs::GameObject* object = rs::GameObject::Create(name, parent);
        object->AddComponent<rs::RectTransform>();
        object->AddComponent<rs::UiImage>();
        object->AddComponent<rs::Button>();
        // The label sits on a child object, where ChallengeLevel::ButtonText looks it up when
        // TextOf reads a button.
        rs::GameObject::Create("Text", object->transform())->AddComponent<rs::Text>();
        return object;
    }
    ChallengeControl* Screen() {
        request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        rs::GameObject* object = rs::GameObject::Create("ChallengeScreen");
        // Held inactive until all references are assigned, so that activation below finds the
        // screen fully wired. The row template stays inactive because it serves only as the source
        // for the rows.
        object->SetActive(false);
        screen = object->AddComponent<ChallengeControl>();
        rs::GameObject* content = rs::GameObject::Create("Content", object->transform());
        screen->ChallengeContent = content->AddComponent<rs::RectTransform>();
        rs::GameObject* row = rs::GameObject::Create("Row", object->transform());
        row->SetActive(false);
        row->AddComponent<rs::UiImage>();
        auto* level = row->AddComponent<ChallengeLevel>();
        level->LevelNameTxt = TextUnder(row, "Name");
        level->FirstStartBtn = ButtonWithText("First", row->transform())->GetComponent<rs::Button>();
        level->SecondStartBtn = ButtonWithText("Second", row->transform())->GetComponent<rs::Button>();
        level->ListFrameBg = {"panel", "slot"};
        level->BtnCollectedSprite = "checkmark";
        level->BtnRedSprite = "button";
        screen->challengeItemPrefab = row;
        object->SetActive(true);
        // One frame lets the new rows bind their buttons; a press before that would reach no
        // handler.
        Frames(1);
        return screen;
    }
    // Indexes are zero-based while chapters start at 1, so with nothing collected Row(2) is
    // chapter 3. An index past the end throws instead of reading stray memory.
    const ChallengeLevel& Row(size_t index) const { return *screen->Rows().at(index); }
    static std::string TextOf(const rs::Button& button) { return ChallengeLevel::ButtonText(button)->text; }
    // The log holds one JSON object per line. The count covers all events of that name, while
    // value ends up with the last match and keeps its old content if there is none.
    int AnalyticsCount(const std::string& name, std::string* value = nullptr) const {
        int count = 0;
        std::ifstream in(rs::Analytics::LogPath());
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event["name"] == name) {
                ++count;
                if (value != nullptr) {
                    *value = event["value"];
                }
            }
        }
        return count;
    }

    rs::SceneManager::Builder realRunScene;
    ChallengeControl* screen = nullptr;
    int runLoads = 0;
};

TEST_F(ChallengeTest, AnOldProfileGetsItsRecordsAndChapterNKeepsEntryN) {
    // Entry 2 belongs to chapter 2, which is the second row, so Row(1) offers "Collect" and Row(0)
    // still says "Start". Entry 0 has no row.
    SaveRecords(20, 3, [](UserData& profile) { profile.ListChallengeInfo[2].FirstComplete = true; });
    Screen();
    const UserData profile = MyUserData::LoadUserData();
    ASSERT_EQ(profile.ListChallengeInfo.size(), 120u);
    // The 100 appended records are numbered from 0, not by their place in the list: index 20 gets
    // ID 0 and index 119 gets ID 99.
    EXPECT_EQ(profile.ListChallengeInfo[20].challengeID, 0);
    EXPECT_EQ(profile.ListChallengeInfo[119].challengeID, 99);
    ASSERT_EQ(screen->Rows().size(), 3u);
    EXPECT_EQ(Row(1).ChallengeID, 2);
    EXPECT_EQ(TextOf(*Row(1).FirstStartBtn), "Collect");
    EXPECT_EQ(TextOf(*Row(0).FirstStartBtn), "Start");
    EXPECT_EQ(Row(2).LevelNameTxt->text, "3.Chapter 3");
}

TEST_F(ChallengeTest, RecordMigrationAppendsByHowFewTheProfileHas) {
    // The pairs sit on both sides of the limits: 4 records gain 120, 5 and 29 gain 100, and 30 or
    // 121 gain nothing. The amount is appended, not filled up to a fixed total, hence 124, 105 and
    // 129.
    const std::pair<int, size_t> cases[] = {{4, 124}, {5, 105}, {29, 129}, {30, 30}, {121, 121}};
    for (const auto& [stored, expected] : cases) {
        UserData profile;
        profile.ListChallengeInfo.resize(static_cast<size_t>(stored));
        ChallengeControl::MigrateRecords(profile);
        EXPECT_EQ(profile.ListChallengeInfo.size(), expected) << stored;
    }
}

TEST_F(ChallengeTest, TheHolderGrowsPastItsMinimumWithTheUnlockedChapters) {
    EXPECT_EQ(ChallengeControl::HolderHeight(1), 2700);
    EXPECT_EQ(ChallengeControl::HolderHeight(2), 2700);
    EXPECT_EQ(ChallengeControl::HolderHeight(3), 2770);
    SaveRecords(120, 3);
    Screen();
    EXPECT_EQ(screen->ChallengeContent->sizeDelta.y, 2770);
    // Half the height of 2770, so the position has to follow whenever the height grows.
    EXPECT_EQ(screen->ChallengeContent->anchoredPosition().y, 1385);
}

TEST_F(ChallengeTest, EachRewardIsCollectedOnceAndARowStaysUntilBothAreTaken) {
    SaveRecords(120, 2, [](UserData& profile) {
        profile.ListChallengeInfo[1].FirstComplete = true;
        profile.ListChallengeInfo[1].SeconeComplete = true;
    });
    Screen();
    const int gems = Wallet::GetCurrency("gems");
    const int keys = Wallet::GetCurrency("keyvip");
    // The arguments are the reward (1 or 2), the chapter and the button's state. The repeat passes
    // the state the button has after collecting and must pay nothing, so the gems rise by 80 once.
    screen->ChallengeBtnClick(1, 1, ChallengeLevel::kCollect);
    screen->ChallengeBtnClick(1, 1, ChallengeLevel::kCompleted);
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems + 80);
    ASSERT_EQ(screen->Rows().size(), 2u);  // one reward still waits
    EXPECT_EQ(TextOf(*Row(0).FirstStartBtn), "Completed");
    EXPECT_FALSE(Row(0).FirstStartBtn->interactable);
    EXPECT_EQ(TextOf(*Row(0).SecondStartBtn), "Collect");
    screen->ChallengeBtnClick(2, 1, ChallengeLevel::kCollect);
    // This repeat still passes the collect state although the reward is already taken, so the
    // handler cannot rely on the argument alone: the keys rise by 1, not 2.
    screen->ChallengeBtnClick(2, 1, ChallengeLevel::kCollect);
    EXPECT_EQ(Wallet::GetCurrency("keyvip"), keys + 1);
    ASSERT_EQ(screen->Rows().size(), 1u);
    // With both rewards taken, chapter 1 loses its row and chapter 2 moves up to index 0.
    EXPECT_EQ(Row(0).ChallengeID, 2);
    // Read back from the save, which proves that the collected flags were stored and not just
    // shown on screen.
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_TRUE(profile.ListChallengeInfo[1].FirstCollected);
    EXPECT_TRUE(profile.ListChallengeInfo[1].SeconeCollected);
}

TEST_F(ChallengeTest, StartingAChallengeWaitsASecondWritesTheRequestAndLeavesThePlayCount) {
    SaveRecords(120, 4);
    const int playCount = MyUserData::LoadUserData().PlayTime;
    Screen();
    Row(2).SecondStartBtn->Press();  // the row binds its buttons on its first frame
    Seconds(0.9f);
    // At 0.9 s nothing may have changed yet. The next 0.2 s pass the one-second mark, where the
    // request is written: the second button gives Challenge2Mode and the third row gives level 3.
    EXPECT_EQ(runLoads, 0);
    EXPECT_EQ(request->_PlayMode, MyPlayMode::NomalMode);
    Seconds(0.2f);
    EXPECT_EQ(request->_PlayMode, MyPlayMode::Challenge2Mode);
    EXPECT_EQ(request->LevelSelect, 3);
    std::string value;
    EXPECT_EQ(AnalyticsCount("PlayChallenge", &value), 1);
    EXPECT_EQ(value, "Lv_3");
    // The scene load is counted after one more frame, by which time the request is already filled
    // in for the run to read.
    Frames(1);
    EXPECT_EQ(runLoads, 1);
    EXPECT_EQ(MyUserData::LoadUserData().PlayTime, playCount);
}

}  // namespace
}  // namespace run_test
