#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/records/store/RecordsStore.h"

struct MyGameData;
namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The record service's HTTP+JSON face over one store:
//   POST /v1/players {"uid"}            the first registration of an id answers its token
//   PUT  /v1/allusers/{uid}             the player's own record, replaced whole (Bearer token)
//   GET  /v1/allusers?orderBy=PlayerPow&limitToLast=N
//   GET  /v1/allusers?orderBy=Level&equalTo=L&limitToLast=N
// Every record is checked against the record rules when written and again when read; a stored
// row that breaks them is left out of the answer and logged.
class RecordsServer {
public:
    static constexpr int kMostAnswered = 300;
    static constexpr size_t kLargestBody = 64 * 1024;

    RecordsServer(std::unique_ptr<RecordsStore> store, const MyGameData& data);
    ~RecordsServer();

    // The port bound (port 0 picks a free one), or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when serving failed.
    bool Serve();
    void Stop();

private:
    void Routes();
    void RegisterPlayer(const httplib::Request& request, httplib::Response& response);
    void PutRecord(const httplib::Request& request, httplib::Response& response);
    void Query(const httplib::Request& request, httplib::Response& response);
    // The stored rows that keep the rules, as one object of id to record in their order.
    nlohmann::ordered_json Answer(const std::vector<StoredRecord>& rows) const;
    static void Refuse(httplib::Response& response, int status, const std::string& reason);

    std::unique_ptr<RecordsStore> store_;
    const MyGameData& data_;
    std::unique_ptr<httplib::Server> server_;
};
