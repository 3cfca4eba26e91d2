/*
 * Answers the record service's HTTP requests. Each handler checks its request step by step, sends
 * the first failure through Refuse as a JSON error, and writes to the store only after the checks
 * have passed. The constructor sets the body limit and the routes, which leaves the owner to call
 * Bind and then Serve, which blocks until another thread calls Stop. Registering gives a player
 * the token that later writes must present, while queries need none. Store errors are logged in
 * detail, but the client is told only a general reason.
 */
#include "app/records/http/RecordsServer.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include <httplib.h>

#include "app/records/http/TokenHash.h"
#include "live/online/record/LeaderboarRecordJson.h"
#include "live/online/record/RecordValidator.h"

namespace {

constexpr const char* kJson = "application/json";

// from_chars accepts neither leading spaces nor a plus sign, and the end check refuses trailing
// text: 12 passes, while 12x, +12, empty text and numbers too large for an int do not.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The token of an "Authorization: Bearer TOKEN" header; empty when there is none.
std::string Bearer(const httplib::Request& request) {
    static constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // header with nothing after the scheme also ends up as an empty token.
    if (header.rfind(kScheme, 0) != 0) {
        return {};
    }
    return header.substr(kScheme.size());
}

void Log(const std::string& line) {
    std::fprintf(stderr, "ravelstorm_records: %s\n", line.c_str());
}

}  // namespace

RecordsServer::RecordsServer(std::unique_ptr<RecordsStore> store, const MyGameData& data)
    : store_(std::move(store)), data_(data), server_(std::make_unique<httplib::Server>()) {
    // The HTTP library turns away larger bodies itself, so the handlers never parse them.
    server_->set_payload_max_length(kLargestBody);
    Routes();
}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// complete type to delete it.
RecordsServer::~RecordsServer() = default;

// bind_to_any_port answers the chosen port or -1, but bind_to_port answers only success or
// failure, so that result is turned into the same form.
int RecordsServer::Bind(const std::string& host, int port) {
    if (port == 0) {
        return server_->bind_to_any_port(host);
    }
    return server_->bind_to_port(host, port) ? port : -1;
}

bool RecordsServer::Serve() {
    return server_->listen_after_bind();
}

void RecordsServer::Stop() {
    server_->stop();
}

void RecordsServer::Refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(nlohmann::json{{"error", reason}}.dump(), kJson);
}

void RecordsServer::Routes() {
    server_->Post("/v1/players", [this](const httplib::Request& request, httplib::Response& response) {
        RegisterPlayer(request, response);
    });
    // The pattern captures one path segment without slashes, which PutRecord reads as matches[1].
    server_->Put(R"(/v1/allusers/([^/]+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     PutRecord(request, response);
                 });
    server_->Get("/v1/allusers", [this](const httplib::Request& request, httplib::Response& response) {
        Query(request, response);
    });
}

void RecordsServer::RegisterPlayer(const httplib::Request& request, httplib::Response& response) {
    // The last argument turns exceptions off: malformed JSON becomes a discarded value, which is
    // not an object and so gets the 400 below.
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("uid") || !body["uid"].is_string()) {
        Refuse(response, 400, "the body must be a JSON object with a text uid");
        return;
    }
    const std::string uid = body["uid"].get<std::string>();
    if (const std::string problem = RecordValidator::CheckUid(uid); !problem.empty()) {
        Refuse(response, 400, problem);
        return;
    }
    // The store receives only the hash, and the 201 answer is the one place the token itself is
    // sent, so a lost token cannot be looked up later.
    const std::string token = TokenHash::NewToken();
    if (token.empty()) {
        Refuse(response, 500, "no token could be made");
        return;
    }
    std::string error;
    switch (store_->Register(uid, TokenHash::Hash(token), error)) {
        case RecordsStore::Registration::Created:
            response.status = 201;
            response.set_content(nlohmann::json{{"uid", uid}, {"token", token}}.dump(), kJson);
            return;
        case RecordsStore::Registration::Taken:
            Refuse(response, 409, "the player id is already registered");
            return;
        case RecordsStore::Registration::Failed:
            Log("a registration failed: " + error);
            Refuse(response, 500, "the registration could not be stored");
            return;
    }
}

void RecordsServer::PutRecord(const httplib::Request& request, httplib::Response& response) {
    const std::string uid = request.matches[1];
    const std::string token = Bearer(request);
    if (token.empty()) {
        Refuse(response, 401, "a Bearer token is needed");
        return;
    }
    std::string error;
    // No value means the lookup itself failed, hence the 500. An empty stored hash goes on to the
    // comparison below and is refused there, because Same never matches an empty one.
    const std::optional<std::string> stored = store_->TokenHash(uid, error);
    if (!stored) {
        Log("a token lookup failed: " + error);
        Refuse(response, 500, "the player could not be read");
        return;
    }
    // Ownership is settled before the body is parsed, so a wrong token answers 403 whatever the
    // body holds.
    if (!TokenHash::Same(*stored, TokenHash::Hash(token))) {
        Refuse(response, 403, "the token is not this player's");
        return;
    }
    const nlohmann::ordered_json child = nlohmann::ordered_json::parse(request.body, nullptr, false);
    if (child.is_discarded()) {
        Refuse(response, 400, "the record is not JSON");
        return;
    }
    // This check has to stay ahead of the conversion below, whose result is dereferenced directly.
    if (const std::string problem = RecordValidator::Check(child, uid, data_); !problem.empty()) {
        Refuse(response, 400, problem);
        return;
    }
    // Stored in its one written form: unknown keys go, missing keys take their defaults.
    const LeaderboarUserData record = *LeaderboarRecordJson::FromJson(child);
    // The power and level are taken from the same converted record as the text, so the values
    // handed over beside the JSON agree with it.
    if (!store_->Put(uid, LeaderboarRecordJson::ToText(record), record.PlayerPow, record.Level, error)) {
        Log("a write failed: " + error);
        Refuse(response, 500, "the record could not be stored");
        return;
    }
    response.status = 200;
    response.set_content(LeaderboarRecordJson::ToText(record), kJson);
}

void RecordsServer::Query(const httplib::Request& request, httplib::Response& response) {
    const std::string orderBy = request.get_param_value("orderBy");
    // Both kinds of query need the limit, so it is checked first. A missing parameter reads as
    // empty text, which WholeNumber refuses.
    const std::optional<int> count = WholeNumber(request.get_param_value("limitToLast"));
    if (!count || *count < 1 || *count > kMostAnswered) {
        Refuse(response, 400,
               "limitToLast must be a whole number from 1 to " + std::to_string(kMostAnswered));
        return;
    }
    std::string error;
    std::optional<std::vector<StoredRecord>> rows;
    // PlayerPow combined with equalTo drops to the last branch and gets a 400, rather than an
    // answer that ignores the filter.
    if (orderBy == "PlayerPow" && !request.has_param("equalTo")) {
        rows = store_->TopByPower(*count, error);
    } else if (orderBy == "Level") {
        const std::optional<int> level = WholeNumber(request.get_param_value("equalTo"));
        if (!level) {
            Refuse(response, 400, "orderBy=Level needs equalTo, a whole number");
            return;
        }
        rows = store_->ByLevel(*level, *count, error);
    } else {
        Refuse(response, 400,
               "orderBy must be PlayerPow (with limitToLast) or Level (with equalTo and limitToLast)");
        return;
    }
    if (!rows) {
        Log("a query failed: " + error);
        Refuse(response, 500, "the records could not be read");
        return;
    }
    response.status = 200;
    // The replace handler writes invalid UTF-8 as a replacement character; the default handler
    // would throw.
    response.set_content(Answer(*rows).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                         kJson);
}

nlohmann::ordered_json RecordsServer::Answer(const std::vector<StoredRecord>& rows) const {
    // Starting from an empty object makes a query without rows answer {} and not null.
    // ordered_json keeps insertion order, so the ids stay in the order the store returned.
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    for (const StoredRecord& row : rows) {
        nlohmann::ordered_json child = nlohmann::ordered_json::parse(row.json, nullptr, false);
        const std::string problem = child.is_discarded() ? std::string("the stored record is not JSON")
                                                         : RecordValidator::Check(child, row.uid, data_);
        // A bad row costs only itself, so an answer can hold fewer records than the store
        // returned.
        if (!problem.empty()) {
            Log("the stored record of '" + row.uid + "' is left out: " + problem);
            continue;
        }
        // Rows are stored in the one written form, so a row that keeps the rules is answered as it stands.
        answer[row.uid] = std::move(child);
    }
    return answer;
}
