/*
 * Runs the record service inside the test process and gives tests two ways to reach it: HTTP calls
 * through Call() and its wrappers, and direct writes to the backend's table. Start() opens the
 * store, hands it to the server, binds a port and serves on a second thread; Stop() undoes this in
 * reverse. The other methods rely on a Start() that returned an empty string. Each Start() gets
 * its own folder and SQLite file, while the PostgreSQL server is shared by the whole process, so
 * its table is dropped at each start.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "app/records/http/RecordsServer.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "live/online/record/LeaderboarRecordJson.h"
#include "platform/net/HttpCalls.h"
#include "records/PostgresScratch.h"
#include "support/TestPaths.h"

namespace records_test {

enum class Backend { Sqlite, Postgres };

// GoogleTest appends this to the name of each test case, so the names must be unique and free of
// spaces and punctuation.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// The record service serving on a free loopback port, in this process, over an empty table of the
// backend under test; the PostgreSQL cases are skipped, with the reason, where no server can be had.
class ServiceUnderTest {
public:
    // Empty when it started; the reason it cannot run otherwise.
    std::string Start(Backend backend) {
        backend_ = backend;
        // The pid keeps test processes that run side by side apart, the counter the starts within
        // one process: 4321-0, then 4321-1.
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::path(rs_test::BinaryDir()) / "records-tmp" /
               (std::to_string(getpid()) + "-" + std::to_string(counter++));
        // A pid can come round again, and a folder left by an earlier process would bring its old
        // rows along.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::string setting = "sqlite:" + (dir_ / "records.db").string();
        if (backend == Backend::Postgres) {
            PostgresScratch& scratch = PostgresScratch::Shared();
            if (!scratch.started()) {
                return "PostgreSQL cases skipped: " + scratch.reason();
            }
            if (!scratch.Empty()) {
                return "PostgreSQL cases skipped: the scratch server's table cannot be dropped";
            }
            setting = scratch.url();
        }
        std::string error;
        std::unique_ptr<RecordsStore> store = RecordsStore::Open(setting, error);
        // Callers may turn the returned reason into a skip, so the failure is recorded here too;
        // otherwise a store that can't be opened would pass as a skipped test. The same holds for
        // the port below.
        if (!store) {
            ADD_FAILURE() << error;
            return error;
        }
        data_ = MyGameData::Load();
        server_ = std::make_unique<RecordsServer>(std::move(store), *data_);
        // Port 0 asks for a free one, and the answer is the port obtained. Binding comes before
        // the thread so that base_ is complete when Start() returns.
        const int port = server_->Bind("127.0.0.1", 0);
        if (port < 0) {
            ADD_FAILURE() << "no port";
            return "no port";
        }
        base_ = "http://127.0.0.1:" + std::to_string(port);
        serving_ = std::thread([this] { server_->Serve(); });
        return {};
    }
    // Can be called twice or after a Start() that gave up halfway, as the destructor calls it
    // again after a test's own call. The thread must be joined before server_ is reset, because it
    // is still inside server_->Serve() until then.
    void Stop() {
        if (server_) {
            server_->Stop();
        }
        if (serving_.joinable()) {
            serving_.join();
        }
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ~ServiceUnderTest() { Stop(); }

    const std::string& base() const { return base_; }
    // Only valid once Start() has loaded the data; data_ is null before that.
    const MyGameData& data() const { return *data_; }

    // Leaves the status unchecked, so tests can look at refusals as well as successes.
    rs::HttpAnswer Call(const std::string& method, const std::string& target, const std::string& body = {},
                        const std::string& bearer = {}) const {
        return rs::HttpCalls::Perform(base_, rs::HttpRequest{method, target, body, bearer});
    }
    // Registers the player and answers its token.
    std::string Register(const std::string& uid) const {
        const rs::HttpAnswer answer = Call("POST", "/v1/players", nlohmann::json{{"uid", uid}}.dump());
        EXPECT_EQ(answer.status, 201) << answer.body;
        // With false as the last argument, bad JSON gives a discarded value instead of an
        // exception; it is no object, so the token comes back empty.
        const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
        return body.is_object() ? body.value("token", std::string()) : std::string();
    }
    rs::HttpAnswer Put(const std::string& uid, const std::string& body, const std::string& token) const {
        return Call("PUT", "/v1/allusers/" + uid, body, token);
    }
    // A query's children in answer order.
    nlohmann::ordered_json Get(const std::string& query) const {
        const rs::HttpAnswer answer = Call("GET", "/v1/allusers?" + query);
        EXPECT_EQ(answer.status, 200) << answer.body;
        // ordered_json keeps the keys as the service sent them. Plain json sorts them by name and
        // would turn "seven", "nine" into "nine", "seven", hiding the order that the tests check.
        return nlohmann::ordered_json::parse(answer.body, nullptr, false);
    }
    // Writes a stored row's record text behind the service's back.
    void EditStoredRecord(const std::string& uid, const std::string& json) const {
        if (backend_ == Backend::Postgres) {
            // Both values must be non-empty, since Execute() stops binding at an empty one. A uid
            // without a row changes nothing and still passes, in SQLite as well.
            ASSERT_TRUE(PostgresScratch::Shared().Execute("UPDATE allusers SET record = $1 WHERE uid = $2",
                                                          json, uid));
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir_ / "records.db").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "UPDATE allusers SET record = ?1 WHERE uid = ?2", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, json.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    // Stores count valid players ("p00000" onwards, powers spread, levels 1 to 50) behind the
    // service, in one transaction.
    void SeedPlayers(int count) const {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < count; ++i) {
            char uid[16];
            std::snprintf(uid, sizeof uid, "p%05d", i);
            // Levels run 1 to 50 and start over: i = 49 gives 50, i = 50 gives 1. Powers jump
            // about instead of rising with i: i = 12 gives 95028, i = 13 gives 102947 - 100003 =
            // 2944. No two are equal in the first 100003 rows, as 7919 and 100003 share no factor.
            const LeaderboarUserData record =
                ValidRecord(uid, 1 + i % 50, static_cast<float>((i * 7919) % 100003));
            // The order must match the placeholders 1 to 4 of both INSERT statements. Numbers
            // travel as text because ExecuteRows() takes strings; the SQLite branch converts them
            // back.
            rows.push_back({uid, LeaderboarRecordJson::ToText(record), std::to_string(record.PlayerPow),
                            std::to_string(record.Level)});
        }
        if (backend_ == Backend::Postgres) {
            ASSERT_TRUE(
                PostgresScratch::Shared().ExecuteRows("INSERT INTO allusers (uid, token_hash, record, "
                                                      "PlayerPow, Level, updated) VALUES ($1, 'seeded', $2, "
                                                      "$3, $4, 0)",
                                                      rows));
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir_ / "records.db").c_str(), &db), SQLITE_OK);
        // Without the transaction SQLite would commit every row on its own, which is far slower.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(
            db,
            "INSERT INTO allusers (uid, token_hash, record, PlayerPow, Level, updated) VALUES (?1, "
            "'seeded', ?2, ?3, ?4, 0)",
            -1, &statement, nullptr);
        for (const std::vector<std::string>& row : rows) {
            sqlite3_bind_text(statement, 1, row[0].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, row[1].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(statement, 3, std::stod(row[2]));
            sqlite3_bind_int(statement, 4, std::stoi(row[3]));
            EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // A record that keeps every rule: one equipped weapon of the catalogue.
    LeaderboarUserData ValidRecord(const std::string& uid, int level = 3, float power = 10) const {
        LeaderboarUserData record;
        record.Uid = uid;
        record.UserName = "Tanker";
        record.Level = level;
        record.PlayerPow = power;
        record.ListItemUse = {ItemRecord(WeaponIndex(0), 1, 0)};
        return record;
    }
    // The catalogue index of the nth weapon item.
    int WeaponIndex(int nth) const {
        for (size_t i = 0; i < data_->AllItemData.size(); ++i) {
            // The && lets nth count down on weapons only. With weapons at 4 and 7, nth = 1 drops
            // to 0 at index 4 and matches at 7.
            if (data_->AllItemData[i].ItemType == EItemType::Weapon && nth-- == 0) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "the catalogue has too few weapons";
        return 0;
    }
    static std::string ItemRecord(int catalogueIndex, int level, int rarity) {
        return GetItemValue::NewItemString(0, catalogueIndex, level, rarity, true, false).value_or("");
    }

private:
    Backend backend_ = Backend::Sqlite;
    std::filesystem::path dir_;
    // Not owned: it comes from MyGameData::Load() and is never freed here.
    const MyGameData* data_ = nullptr;
    std::unique_ptr<RecordsServer> server_;
    std::thread serving_;
    std::string base_;
};

}  // namespace records_test
