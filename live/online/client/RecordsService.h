#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/net/ServiceProcess.h"

// Where the game's online record calls go: a running service named at launch, or the game's own
// service started in the background the first time a call needs it (on the HTTP worker, waiting
// at most 2 s for it to answer) and ended when the game ends. A start that fails is logged once,
// and every later call of the launch fails at once.
class RecordsService {
public:
    static constexpr int kStartWaitMs = 2000;
    static constexpr const char* kProgram = "ravelstorm_records";
    static constexpr const char* kDatabaseFile = "records.db";

    struct Settings {
        std::string url;                // a running service; empty: start one
        std::string database;           // the started service's --db; empty: sqlite: records.db in saveDir
        std::filesystem::path program;  // the service program
        std::filesystem::path saveDir;
        std::filesystem::path dataDir;
        // How long the game waits for a started service's first answer.
        std::chrono::milliseconds startWait{kStartWaitMs};
    };

    // Sends the HTTP calls to the service these settings name.
    static void Configure(Settings settings);
    // Ends the started service and the HTTP worker; answers the service's exit code (-1 when it
    // was killed, or none was started).
    static int Stop();
    // The base address, starting the service when needed; empty when there is none.
    static std::string Endpoint();
    // "listening on 127.0.0.1:PORT" as "http://127.0.0.1:PORT"; empty for any other line.
    static std::string AddressFromGreeting(const std::string& line);

private:
    struct State {
        std::mutex mutex;
        Settings settings;
        rs::ServiceProcess process;
        std::string started;  // the started service's address
        bool tried = false;
    };
    static State& Shared();
    static std::string StartLocked(State& state);
};
