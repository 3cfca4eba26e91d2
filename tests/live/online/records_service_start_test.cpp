#include <string>

#include "live/online/OnlineFixture.h"

namespace live_test {
namespace {

// The game's own record service, started beside it on the first call that needs it.
class StartedServiceTest : public core_test::SaveDirTest {};

TEST_F(StartedServiceTest, TheStartedServiceAnswersAndEndsWithTheGame) {
    ::RecordsService::Settings settings;
    settings.program = RS_RECORDS_BINARY;
    settings.saveDir = dir / "save";
    settings.startWait = std::chrono::seconds(30);  // a sanitised build on a busy machine starts slowly
    ::RecordsService::Configure(settings);
    const std::string address = ::RecordsService::Endpoint();
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(::RecordsService::Endpoint(), address);  // started once
    const rs::HttpAnswer answer =
        rs::HttpCalls::Perform(address, {"GET", "/v1/allusers?orderBy=PlayerPow&limitToLast=5", "", ""});
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "{}");
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / ::RecordsService::kDatabaseFile));
    EXPECT_EQ(::RecordsService::Stop(), 0);  // SIGTERM ends it cleanly
    EXPECT_EQ(rs::HttpCalls::Perform(address, {"GET", "/v1/allusers?orderBy=PlayerPow&limitToLast=5", "", ""})
                  .status,
              0);
    rs::HttpCalls::SetEndpointSource(nullptr);
}

TEST_F(StartedServiceTest, AServiceThatCannotStartFailsTheCallsAndTheGameGoesOn) {
    ::RecordsService::Settings settings;
    settings.program = dir / "no-such-program";
    ::RecordsService::Configure(settings);
    std::optional<rs::HttpAnswer> answer;
    rs::HttpCalls::Send({"GET", "/v1/allusers?orderBy=PlayerPow&limitToLast=5", "", ""},
                        [&](const rs::HttpAnswer& given) { answer = given; });
    rs::HttpCalls::WaitIdle();
    EXPECT_FALSE(answer.has_value());  // answers wait for the main thread's turn
    rs::MainThreadQueue::RunPosted();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 0);
    EXPECT_FALSE(answer->error.empty());
    rs::HttpCalls::SetEndpointSource(nullptr);
}

}  // namespace
}  // namespace live_test
