/*
 * Gives HTTP calls their base address: the configured url, or that of a local service started on
 * first demand. Configure stores the settings and hands Endpoint to HttpCalls; Endpoint then tries
 * the program at most once per Configure, so a failed start leaves an empty address for later
 * calls too. One mutex guards the shared state across the worker and the callers of Configure and
 * Stop.
 */
#include "live/online/client/RecordsService.h"

#include <chrono>
#include <utility>
#include <vector>

#include "platform/net/HttpCalls.h"
#include "platform/runtime/DevLog.h"

RecordsService::State& RecordsService::Shared() {
    static State state;
    return state;
}

void RecordsService::Configure(Settings settings) {
    {
        State& state = Shared();
        const std::lock_guard lock(state.mutex);
        state.settings = std::move(settings);
        state.tried = false;
        state.started.clear();
        state.process.Stop();
    }
    rs::HttpCalls::SetEndpointSource([] { return Endpoint(); });
}

int RecordsService::Stop() {
    // Comes before the lock is taken, because a call still on the worker may need the same mutex
    // inside Endpoint.
    rs::HttpCalls::Shutdown();
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    const bool running = state.process.Running();
    state.process.Stop();
    state.started.clear();
    return running ? state.process.exitCode() : -1;
}

std::string RecordsService::Endpoint() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    if (!state.settings.url.empty()) {
        return state.settings.url;
    }
    if (!state.tried) {
        state.tried = true;
        state.started = StartLocked(state);
    }
    return state.started;
}

// The caller holds the mutex, so other Endpoint calls wait until this start has succeeded or
// failed and then read its result.
std::string RecordsService::StartLocked(State& state) {
    const Settings& settings = state.settings;
    const std::string database = settings.database.empty()
                                     ? "sqlite:" + (settings.saveDir / kDatabaseFile).string()
                                     : settings.database;
    // Port 0 lets the system pick a free port, which is why the real address has to be read from
    // the greeting.
    std::vector<std::string> args{"--db", database, "--listen", "127.0.0.1:0"};
    if (!settings.dataDir.empty()) {
        args.insert(args.end(), {"--data-dir", settings.dataDir.string()});
    }
    std::string greeting;
    std::string error;
    if (!state.process.Start(settings.program, args, settings.startWait, greeting, error)) {
        rs::DevLog().error("the record service {} did not start: {}; online calls fail this launch",
                           settings.program.string(), error);
        return {};
    }
    const std::string address = AddressFromGreeting(greeting);
    if (address.empty()) {
        rs::DevLog().error("the record service said '{}' instead of where it listens", greeting);
        state.process.Stop();
        return {};
    }
    rs::DevLog().info("the record service runs at {}", address);
    return address;
}

std::string RecordsService::AddressFromGreeting(const std::string& line) {
    static constexpr std::string_view kPrefix = "listening on ";
    if (line.rfind(kPrefix, 0) != 0 || line.size() == kPrefix.size()) {
        return {};
    }
    return "http://" + line.substr(kPrefix.size());
}
