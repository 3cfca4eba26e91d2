// Record service benchmarks: the power query and one publication, through HTTP on loopback, on
// SQLite and on a scratch PostgreSQL server.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "app/records/http/RecordsServer.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "live/online/record/LeaderboarRecordJson.h"
#include "platform/net/HttpCalls.h"
#include "records/PostgresScratch.h"

namespace {

// Measures whole HTTP round trips against a RecordsServer that runs on its own thread in the same
// process. Start opens the store, fills it through Seed, binds a port and only then launches the
// thread; the destructor stops and joins it. Top250 and Publish each build one BenchService, give
// up if Start returns a problem, and then time Perform calls one after another, on SQLite or
// PostgreSQL by a flag. FirstWeapon supplies the item that the records carry, falling back to
// index 0 when the data has no weapon.
int FirstWeapon(const MyGameData& data) {
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        if (data.AllItemData[i].ItemType == EItemType::Weapon) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

LeaderboarUserData Record(const MyGameData& data, const std::string& uid, int level, float power) {
    LeaderboarUserData record;
    record.Uid = uid;
    record.UserName = "Tanker";
    record.Level = level;
    record.PlayerPow = power;
    record.ListItemUse = {GetItemValue::NewItemString(0, FirstWeapon(data), 1, 0, true, false).value_or("")};
    return record;
}

// A service serving on a free loopback port over a fresh table, with players stored behind it.
class BenchService {
public:
    // Empty when it runs; why it cannot otherwise.
    std::string Start(bool postgres, int players) {
        data_ = MyGameData::Load();
        // The process id keeps two simultaneous runs apart. Services within one process share the
        // path, so only one may live at a time.
        dir_ = std::filesystem::temp_directory_path() / ("rs-bench-records-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::string setting = "sqlite:" + (dir_ / "records.db").string();
        if (postgres) {
            records_test::PostgresScratch& scratch = records_test::PostgresScratch::Shared();
            // The scratch server is shared between benchmarks, so rows of an earlier one have to
            // be cleared before the table is filled again.
            if (!scratch.started() || !scratch.Empty()) {
                return "no PostgreSQL server: " + scratch.reason();
            }
            setting = scratch.url();
        }
        std::string error;
        // Has to come before Seed, which inserts into allusers without creating it.
        std::unique_ptr<RecordsStore> store = RecordsStore::Open(setting, error);
        if (!store) {
            return error;
        }
        Seed(postgres, players);
        server_ = std::make_unique<RecordsServer>(std::move(store), *data_);
        // Port 0 lets the system pick a free one; Bind returns the number, which base_ needs
        // before any request.
        const int port = server_->Bind("127.0.0.1", 0);
        base_ = "http://127.0.0.1:" + std::to_string(port);
        serving_ = std::thread([this] { server_->Serve(); });
        return {};
    }
    ~BenchService() {
        // Start can return early, so server and thread may be missing. Stop comes before join,
        // which would otherwise wait for Serve, and a thread left joinable would end the program
        // when destroyed.
        if (server_) {
            server_->Stop();
        }
        if (serving_.joinable()) {
            serving_.join();
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& base() const { return base_; }
    const MyGameData& data() const { return *data_; }

private:
    void Seed(bool postgres, int players) const {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < players; ++i) {
            char uid[16];
            std::snprintf(uid, sizeof uid, "p%05d", i);
            // Levels cycle through 1 to 50. Powers are scattered but repeatable: i = 13 gives
            // 102947 % 100003 = 2944. As 100003 is prime, powers stay distinct for up to that many
            // players; the int product holds up to about 271,000.
            const LeaderboarUserData record =
                Record(*data_, uid, 1 + i % 50, static_cast<float>((i * 7919) % 100003));
            rows.push_back({uid, LeaderboarRecordJson::ToText(record), std::to_string(record.PlayerPow),
                            std::to_string(record.Level)});
        }
        // SQLite reads $1 as a name and numbers parameters by first appearance, so they must stay
        // in rising order for the numbered binds below; PostgreSQL goes by the digit.
        static constexpr const char* kInsert =
            "INSERT INTO allusers (uid, token_hash, record, PlayerPow, Level, updated) VALUES ($1, 'seeded', "
            "$2, $3, "
            "$4, 0)";
        if (postgres) {
            records_test::PostgresScratch::Shared().ExecuteRows(kInsert, rows);
            return;
        }
        sqlite3* db = nullptr;
        sqlite3_open((dir_ / "records.db").c_str(), &db);
        // One transaction for all rows; otherwise SQLite would commit each insert on its own,
        // which is slow for 10000.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, kInsert, -1, &statement, nullptr);
        for (const std::vector<std::string>& row : rows) {
            sqlite3_bind_text(statement, 1, row[0].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, row[1].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(statement, 3, std::stod(row[2]));
            sqlite3_bind_int(statement, 4, std::stoi(row[3]));
            sqlite3_step(statement);
            // A stepped statement refuses new bindings until it is reset.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    const MyGameData* data_ = nullptr;
    std::filesystem::path dir_;
    std::unique_ptr<RecordsServer> server_;
    std::thread serving_;
    std::string base_;
};

void Top250(benchmark::State& state, bool postgres) {
    BenchService service;
    if (const std::string problem = service.Start(postgres, static_cast<int>(state.range(0)));
        !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const rs::HttpRequest query{"GET", "/v1/allusers?orderBy=PlayerPow&limitToLast=250", "", ""};
    for (auto _ : state) {
        const rs::HttpAnswer answer = rs::HttpCalls::Perform(service.base(), query);
        if (answer.status != 200) {
            state.SkipWithError("the query failed");
            return;
        }
        benchmark::DoNotOptimize(answer.body.size());
    }
}

void Publish(benchmark::State& state, bool postgres) {
    BenchService service;
    if (const std::string problem = service.Start(postgres, 0); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    // Registration through the service yields the token that each PUT below sends.
    const rs::HttpAnswer registered =
        rs::HttpCalls::Perform(service.base(), {"POST", "/v1/players", R"({"uid":"me"})", ""});
    const std::string token =
        nlohmann::json::parse(registered.body, nullptr, false).value("token", std::string());
    LeaderboarUserData record = Record(service.data(), "me", 5, 100);
    for (auto _ : state) {
        // Changes the record each time, so no write repeats the one before.
        record.UserScore += 1;
        const rs::HttpAnswer answer = rs::HttpCalls::Perform(
            service.base(), {"PUT", "/v1/allusers/me", LeaderboarRecordJson::ToText(record), token});
        if (answer.status != 200) {
            state.SkipWithError("the write failed");
            return;
        }
    }
}

void BM_RecordsTop250(benchmark::State& state) {
    Top250(state, false);
}
void BM_RecordsPublish(benchmark::State& state) {
    Publish(state, false);
}
void BM_RecordsTop250Postgres(benchmark::State& state) {
    Top250(state, true);
}
void BM_RecordsPublishPostgres(benchmark::State& state) {
    Publish(state, true);
}

// The argument is the number of players stored before timing, of which a query asks for 250; the
// publish benchmarks start with an empty table and take none.
BENCHMARK(BM_RecordsTop250)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsPublish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsTop250Postgres)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsPublishPostgres)->Unit(benchmark::kMillisecond);

}  // namespace
