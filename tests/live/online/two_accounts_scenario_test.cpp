#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "core/services/Wallet.h"
#include "live/LiveHome.h"
#include "live/arena/PopupArenaManager.h"
#include "live/cloud/PlayServiceControl.h"
#include "live/online/OnlineFixture.h"
#include "live/online/record/LeaderboarRecordJson.h"
#include "menu/settings/SettingControl.h"
#include "run/request/PlayModeControl.h"
#include "support/OffscreenWindow.h"

namespace live_test {
namespace {

// Two accounts, each on a device (save folder) and a cloud folder of its own, over the record
// service the game starts; the menu drawn in a hidden window and played with the mouse.
class TwoAccountsScenarioTest : public rs_test::OffscreenWindow<OnlineTest> {
protected:
    TwoAccountsScenarioTest() { gameStartsService = true; }
    void SetUp() override {
        OffscreenWindow::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            OpenWindow(1080, 1920);
        }
    }
    void Device(const std::string& name, const std::filesystem::path& cloud) {
        engine.world().DestroyAll();
        rs::Paths::SetSaveDir(dir / name);
        std::filesystem::create_directories(dir / name);
        UseAccount(cloud);
    }
    // A returning player with the starter set equipped, so its tank has a weapon and a power.
    void EquippedPlayer(const std::string& name, int chapter, int level) {
        const std::vector<std::string> records = StarterAndCopies(0, 0);
        ReturningProfile([&](UserData& profile) {
            profile.PlayerName = name;
            profile.ListAllItem = records;
            profile.LastUnlockChapter = chapter;
            profile.PlayerLevel = level;
            live_test::ClearHomeTab(profile);
        });
        rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, records);
        // Past the menu tutorial and the rescue introduction: neither covers the settings button.
        live_test::ClearHomeTabStore();
    }
    // Another player registered and published straight to the service, one weapon equipped.
    static void Filler(const std::string& uid, int level) {
        const std::string address = ::RecordsService::Endpoint();
        ASSERT_FALSE(address.empty());
        const rs::HttpAnswer registered =
            rs::HttpCalls::Perform(address, {"POST", "/v1/players", nlohmann::json{{"uid", uid}}.dump(), ""});
        ASSERT_EQ(registered.status, 201) << registered.body;
        const std::string token = nlohmann::json::parse(registered.body).value("token", "");
        const MyGameData* data = MyGameData::Load();
        int weapon = 0;
        while (data->AllItemData[static_cast<size_t>(weapon)].ItemType != EItemType::Weapon) {
            ++weapon;
        }
        LeaderboarUserData record;
        record.Uid = uid;
        record.UserName = "Filler " + uid;
        record.Level = level;
        record.PlayerPow = 1;
        record.ListItemUse = {GetItemValue::NewItemString(0, weapon, 1, 0, true, false).value()};
        const rs::HttpAnswer put = rs::HttpCalls::Perform(
            address, {"PUT", "/v1/allusers/" + uid, LeaderboarRecordJson::ToText(record), token});
        ASSERT_EQ(put.status, 200) << put.body;
    }
    template <class Row>
    static std::vector<Row*> Rows(rs::Transform* holder) {
        std::vector<Row*> rows;
        for (rs::Transform* child : holder->children()) {
            if (Row* row = child->gameObject()->GetComponent<Row>()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    void OpenSettings() {
        SettingControl* settings = rs::FindObjectOfType<SettingControl>();
        ASSERT_NE(settings, nullptr);
        ClickOn(*settings->SettingBtn);
        ASSERT_TRUE(settings->SettingObjectPanel->activeInHierarchy());
    }
};

TEST_F(TwoAccountsScenarioTest, BFindsAPublishedDuelsItAndCarriesItsProfileToAThirdDevice) {
    // A publishes its newly unlocked chapter.
    Device("a", dir / "cloud-a");
    EquippedPlayer("Ayla", 4, 2);
    VisitMenu(true);
    const std::string a = account->Player().id;
    ASSERT_FALSE(a.empty());
    // Players at B's level and the two above, so every download answer counts.
    for (int level : {4, 5, 6}) {
        Filler("filler" + std::to_string(level), level);
    }

    // B downloads the cache on its menu visit and opens the arena with the mouse.
    Device("b", dir / "cloud-b");
    EquippedPlayer("Bram", 7, 4);
    VisitMenu(false);
    ASSERT_TRUE(PlayModeControl::_instance->IsUserDataReady());
    PopupArenaManager* arena = PopupArenaManager::_instance.get();
    ASSERT_NE(arena, nullptr);
    Frames(2);
    ASSERT_TRUE(arena->ShowDuelBtn->gameObject()->activeInHierarchy()) << "signed in, the entry shows";
    ASSERT_TRUE(Inside(*arena->ShowDuelBtn));
    ClickOn(*arena->ShowDuelBtn);
    Seconds(PopupArenaManager::kOpenDelay + 0.2f);
    ASSERT_TRUE(arena->ArenaPopup->activeInHierarchy());
    EXPECT_EQ(arena->ListTopTankInfo[0]->LbUserData.Uid, a) << "A's power leads the podium";
    EXPECT_EQ(arena->ListTopTankInfo[0]->NamePlayer->text, "Ayla");

    ClickOn(*arena->ShowLeaderboardBtn);
    Seconds(PopupArenaManager::kBoardDelay + 0.2f);
    const std::vector<LeaderboardItem*> board = Rows<LeaderboardItem>(arena->WarpLeaderBoard.get());
    EXPECT_TRUE(std::any_of(board.begin(), board.end(), [&](const LeaderboardItem* row) {
        return row->LbUserData.Uid == a;
    })) << "A stands on the board";
    ClickOn(*arena->BtnBackTop50);
    Frames(2);

    // B's level has too few players: the six picks come from the levels below, A's.
    const std::vector<DuelItem*> duels = Rows<DuelItem>(arena->WarpListDuel.get());
    ASSERT_EQ(duels.size(), 6u);
    EXPECT_EQ(duels[0]->DuelUserData.Uid, a);
    ASSERT_TRUE(duels[0]->DuelBtn->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Inside(*duels[0]->DuelBtn));
    ClickOn(*duels[0]->DuelBtn);
    Frames(2);
    ASSERT_EQ(runStarts.size(), 1u) << "\"Main Game\" was asked for";
    EXPECT_EQ(runStarts[0].mode, MyPlayMode::DuelMode);
    EXPECT_EQ(PlayModeControl::_instance->DuelUidSelectBattle, a);

    // B saves to its cloud from the settings panel.
    Wallet::SetCurrency("gems", 777);
    Wallet::SetCurrency("coins", 4321);
    OpenMenu();
    Frames(2);
    PlayServiceControl* cloud = PlayServiceControl::_instance.get();
    ASSERT_NE(cloud, nullptr);
    OpenSettings();
    ClickOn(*cloud->SaveBtn);
    Frames(2);

    // A third device signed in to B's account loads B's profile and balances.
    Device("c", dir / "cloud-b");
    ReturningProfile([](UserData& profile) {
        profile.LastUnlockChapter = 1;
        live_test::ClearHomeTab(profile);
    });
    live_test::ClearHomeTabStore();
    Wallet::SetCurrency("gems", 5);
    OpenMenu();
    Frames(2);
    cloud = PlayServiceControl::_instance.get();
    ASSERT_NE(cloud, nullptr);
    OpenSettings();
    ClickOn(*cloud->LoadBtn);
    ASSERT_TRUE(cloud->PopupAskLoad->activeSelf());
    ClickOn(*cloud->PopupLoadBtn);
    Frames(3);
    const UserData loaded = MyUserData::LoadUserData();
    EXPECT_EQ(loaded.PlayerName, "Bram");
    EXPECT_EQ(loaded.LastUnlockChapter, 7);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 777);
    EXPECT_EQ(Wallet::GetCurrency("coins"), 4321);
}

}  // namespace
}  // namespace live_test
