#pragma once

#include <string>
#include <vector>

namespace records_test {

// A PostgreSQL server of the test's own: initdb and the server from `pg_config --bindir`, run in a
// temporary folder on a free loopback port (as Debian's `postgres` user when the test runs as
// root, since both programs refuse root), removed when the process ends. Started once per process.
class PostgresScratch {
public:
    // The shared server; started() is false with the reason when it cannot be had.
    static PostgresScratch& Shared();
    bool started() const { return !url_.empty(); }
    const std::string& url() const { return url_; }
    const std::string& reason() const { return reason_; }
    // Drops the service's table, so each test begins on an empty one; false when that failed.
    bool Empty() const;
    // Runs one statement with its values bound (the tests' way to edit rows behind the service).
    bool Execute(const std::string& sql, const std::string& first, const std::string& second) const;
    // Runs one statement per row of values on one connection, in one transaction.
    bool ExecuteRows(const std::string& sql, const std::vector<std::vector<std::string>>& rows) const;
    ~PostgresScratch();

private:
    PostgresScratch();
    bool Start();
    std::string AsServerUser(const std::string& command) const;

    std::string bindir_;
    std::string dir_;
    std::string url_;
    std::string reason_;
    bool asPostgresUser_ = false;
    int serverPid_ = -1;
};

}  // namespace records_test
