#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/services/KeySave.h"
#include "live/online/client/OnlineDbControl.h"
#include "live/online/client/RecordsService.h"
#include "menu/MenuSceneFixture.h"
#include "platform/data/LocalSignInProvider.h"
#include "platform/net/HttpCalls.h"
#include "platform/runtime/GameServices.h"
#include "platform/runtime/MainThreadQueue.h"
#include "records/RecordsServiceFixture.h"
#include "support/DevLogLines.h"

namespace live_test {

// The menu against a record service of its own (SQLite) and the local sign-in of a cloud folder
// of the test's own.
class OnlineTest : public menu_test::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        UseAccount(dir / "cloud");
        ::RecordsService::Settings settings;
        if (gameStartsService) {
            settings.program = RS_RECORDS_BINARY;
            settings.saveDir = dir / "records";
            std::filesystem::create_directories(settings.saveDir);
            settings.startWait =
                std::chrono::seconds(30);  // a sanitised build on a busy machine starts slowly
        } else {
            ASSERT_EQ(service.Start(records_test::Backend::Sqlite), "");
            settings.url = service.base();
        }
        ::RecordsService::Configure(settings);
    }
    void TearDown() override {
        rs::HttpCalls::WaitIdle();
        rs::MainThreadQueue::RunPosted();
        MenuSceneTest::TearDown();
        if (gameStartsService) {
            ::RecordsService::Stop();
        }
        rs::HttpCalls::SetEndpointSource(nullptr);
        rs::GameServices::SetSignInProvider(nullptr);
        service.Stop();
    }

    void UseAccount(const std::filesystem::path& cloud,
                    rs::LocalSignInProvider::Outcome outcome = rs::LocalSignInProvider::Outcome::Ok) {
        auto provider = std::make_unique<rs::LocalSignInProvider>(cloud, outcome);
        account = provider.get();
        rs::GameServices::SetSignInProvider(std::move(provider));
    }
    // A returning player with that newest chapter and account level.
    void Player(int lastChapter, int level = 1) {
        ReturningProfile([&](UserData& profile) {
            profile.LastUnlockChapter = lastChapter;
            profile.PlayerLevel = level;
        });
    }
    // Opens the menu, lets the start-up routine run and every online answer arrive.
    void VisitMenu(bool newChapter) {
        OpenMenu(false);
        ASSERT_NE(PlayModeControl::_instance.get(), nullptr);
        PlayModeControl::_instance->IsUnlockNewChapter = newChapter;
        Frames(1);
        Seconds(OnlineDbControl::kStartDelaySeconds + 0.1f);
        Settle();
    }
    // Runs frames until no call is in flight and no answer waits.
    void Settle() {
        for (int i = 0; i < 50; ++i) {
            rs::HttpCalls::WaitIdle();
            if (rs::MainThreadQueue::Pending() == 0) {
                return;
            }
            Frames(1);
        }
        ADD_FAILURE() << "the online calls never settled";
    }
    // Publishes a record for another player straight to the service.
    void OtherPlayer(const std::string& uid, int level, float power) {
        const std::string token = service.Register(uid);
        ASSERT_EQ(
            service.Put(uid, LeaderboarRecordJson::ToText(service.ValidRecord(uid, level, power)), token)
                .status,
            200);
    }
    std::vector<LeaderboarUserData> Cached() const {
        return rs::SaveStore::Default().GetRecordList<LeaderboarUserData>(KeySave::ArenaDuelList);
    }
    nlohmann::ordered_json Published() const { return service.Get("orderBy=PlayerPow&limitToLast=300"); }

    // Set before SetUp: the menu starts the record service program itself, as the game does,
    // instead of calling the one the test serves.
    bool gameStartsService = false;
    records_test::ServiceUnderTest service;
    rs::LocalSignInProvider* account = nullptr;
};

}  // namespace live_test
