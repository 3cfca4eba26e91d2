/*
 * Brings up a throwaway PostgreSQL server the first time Shared() is called, then runs SQL on it
 * over a new libpq connection per call. Start() finds the programs, picks the user, makes the
 * folder, runs initdb, launches the server and waits for it to answer, in that order. Every return
 * of false sets reason_ first, and url_ is set only at the very end, so a non-empty url_ means the
 * server has answered. The destructor stops the server by its pid before it deletes the folder.
 */
#include "records/PostgresScratch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <libpq-fe.h>

namespace records_test {
namespace {

// Joins whatever the command prints. The exit status is ignored, so a command that fails silently
// and a pipe that can't be opened both give an empty string, which Start() takes as pg_config
// being absent.
std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        text += buffer;
    }
    pclose(pipe);
    // pg_config ends its path with a newline; left in, it would sit in the middle of bindir_ +
    // "/initdb" and the exists() checks would fail.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// Binds to port 0, which address{} leaves in place, so the kernel picks a free port and
// getsockname reads it back. The socket is closed again because the server has to bind that port
// itself. Answers -1 when either call fails.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

}  // namespace

// The static is built on the first call, so a failed start is remembered and not tried again in
// this process.
PostgresScratch& PostgresScratch::Shared() {
    static PostgresScratch scratch;
    return scratch;
}

PostgresScratch::PostgresScratch() {
    if (!Start()) {
        url_.clear();
    }
}

// The shell of std::system handles the redirections and the trailing & itself, so only the program
// runs as postgres while the log files are opened by the test's own user.
std::string PostgresScratch::AsServerUser(const std::string& command) const {
    return asPostgresUser_ ? "runuser -u postgres -- " + command : command;
}

bool PostgresScratch::Start() {
    bindir_ = Output("pg_config --bindir 2>/dev/null");
    if (bindir_.empty()) {
        reason_ = "pg_config is not installed (Debian's libpq-dev), so no PostgreSQL server can be found";
        return false;
    }
    if (!std::filesystem::exists(bindir_ + "/initdb") || !std::filesystem::exists(bindir_ + "/postgres")) {
        reason_ =
            "no initdb or postgres program in " + bindir_ + " (Debian's postgresql package is not installed)";
        return false;
    }
    if (geteuid() == 0) {
        const passwd* user = getpwnam("postgres");
        if (user == nullptr) {
            reason_ = "the test runs as root and there is no postgres user to run the server as";
            return false;
        }
        asPostgresUser_ = true;
    }
    // A writable array, since mkdtemp replaces the X's in place with the name it chose.
    char folder[] = "/tmp/rs-records-pg-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        reason_ = "no temporary folder for the server";
        return false;
    }
    dir_ = folder;
    // mkdtemp makes the folder accessible to its owner alone, so without the change of owner the
    // postgres user could not create data or the socket in it.
    if (asPostgresUser_) {
        const passwd* user = getpwnam("postgres");
        if (chown(folder, user->pw_uid, user->pw_gid) != 0) {
            reason_ = "the temporary folder cannot be given to the postgres user";
            return false;
        }
    }
    const std::string initdb =
        AsServerUser(bindir_ + "/initdb -D " + dir_ + "/data -A trust -U postgres -E UTF8 " +
                     "--locale=C --no-sync > " + dir_ + "/initdb.log 2>&1");
    if (std::system(initdb.c_str()) != 0) {
        reason_ = "initdb failed (see " + dir_ + "/initdb.log)";
        return false;
    }
    const int port = FreePort();
    // Because of the &, a zero status only says that the shell launched the command. Whether the
    // server really runs is found out by the PQping loop below.
    const std::string server =
        AsServerUser(bindir_ + "/postgres -D " + dir_ + "/data -k " + dir_ + " -h 127.0.0.1 -p " +
                     std::to_string(port) + " > " + dir_ + "/server.log 2>&1 &");
    if (std::system(server.c_str()) != 0) {
        reason_ = "the server could not be started";
        return false;
    }
    const std::string url = "postgresql://postgres@127.0.0.1:" + std::to_string(port) + "/postgres";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PQping(url.c_str()) != PQPING_OK) {
        if (std::chrono::steady_clock::now() > deadline) {
            reason_ = "the server did not answer within 20 s (see " + dir_ + "/server.log)";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The first line of postmaster.pid is the server's pid. It is read from there because the
    // server runs in the background of a shell, which doesn't hand the pid back.
    std::ifstream pidFile(dir_ + "/data/postmaster.pid");
    pidFile >> serverPid_;
    url_ = url;
    return true;
}

bool PostgresScratch::Empty() const {
    return Execute("DROP TABLE IF EXISTS allusers", "", "");
}

// The first empty value ends the list: ("x", "") binds one value and ("", "y") none, so an empty
// string can't be bound. A failed connection yields a null result, whose status is an error, and
// so answers false.
bool PostgresScratch::Execute(const std::string& sql, const std::string& first,
                              const std::string& second) const {
    PGconn* connection = PQconnectdb(url_.c_str());
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);  // "does not exist, skipping"
    const char* values[] = {first.c_str(), second.c_str()};
    const int count = first.empty() ? 0 : (second.empty() ? 1 : 2);
    PGresult* result = PQexecParams(connection, sql.c_str(), count, nullptr, values, nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    PQclear(result);
    PQfinish(connection);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Either all rows are kept or none. After a failed row the rest are still sent, but PostgreSQL
// refuses them in the aborted transaction, and ok stays false. Only PGRES_COMMAND_OK counts, so a
// statement that returns rows is taken as failed.
bool PostgresScratch::ExecuteRows(const std::string& sql,
                                  const std::vector<std::vector<std::string>>& rows) const {
    PGconn* connection = PQconnectdb(url_.c_str());
    bool ok = PQstatus(connection) == CONNECTION_OK;
    PQclear(PQexec(connection, "BEGIN"));
    for (const std::vector<std::string>& row : rows) {
        std::vector<const char*> values;
        for (const std::string& value : row) {
            values.push_back(value.c_str());
        }
        PGresult* result = PQexecParams(connection, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                        values.data(), nullptr, nullptr, 0);
        ok = ok && PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
    }
    PQclear(PQexec(connection, ok ? "COMMIT" : "ROLLBACK"));
    PQfinish(connection);
    return ok;
}

PostgresScratch::~PostgresScratch() {
    if (serverPid_ > 0) {
        kill(serverPid_, SIGINT);  // a fast shutdown
        // Signal 0 only asks whether the process still exists. The wait lasts at most 200 * 25 ms
        // = 5 s and keeps the folder from being deleted while the server is still writing to it.
        for (int i = 0; i < 200 && kill(serverPid_, 0) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

}  // namespace records_test
