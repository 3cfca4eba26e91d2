// The record service: players' online records over HTTP+JSON, for the arena and the leaderboard.
#include <pthread.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/records/http/RecordsOptions.h"
#include "app/records/http/RecordsServer.h"
#include "core/services/MyGameData.h"
#include "platform/runtime/Paths.h"

// Exit status 2 means a bad command line, and 1 means that the data, the store or the port could
// not be used or that serving failed.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    RecordsOptions options;
    std::string error;
    if (!RecordsOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "ravelstorm_records: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(RecordsOptions::Usage(), stdout);
        return 0;
    }
    // Has to come before Load, which reads the game database.
    if (!options.dataDir.empty()) {
        rs::Paths::SetDataDir(options.dataDir);
    }
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        std::fprintf(stderr, "ravelstorm_records: the game database cannot be read from %s\n",
                     rs::Paths::dataDir().c_str());
        return 1;
    }
    std::unique_ptr<RecordsStore> store = RecordsStore::Open(options.database, error);
    if (!store) {
        std::fprintf(stderr, "ravelstorm_records: %s\n", error.c_str());
        return 1;
    }
    // The stop signals are taken by one waiting thread, never by a serving one.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    // Blocked before any thread starts, because new threads inherit the mask; a thread that left
    // these signals unblocked could be given one in place of sigwait.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // A client that hangs up during a reply then causes a failed write instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    RecordsServer server(std::move(store), *data);
    const int port = server.Bind(options.host, options.port);
    if (port < 0) {
        std::fprintf(stderr, "ravelstorm_records: cannot listen on %s:%d\n", options.host.c_str(),
                     options.port);
        return 1;
    }
    // With port 0 the real port is known only now. The flush matters when stdout is a pipe, where
    // the line would otherwise wait in the buffer.
    std::printf("listening on %s:%d\n", options.host.c_str(), port);
    std::fflush(stdout);
    std::atomic<bool> signalled = false;
    std::thread stopper([&server, &signalled, stops] {
        int signal = 0;
        sigwait(&stops, &signal);
        // Set before Stop, so that when Serve returns because of a signal, the check below already
        // sees it.
        signalled = true;
        server.Stop();
    });
    const bool served = server.Serve();
    if (!signalled) {
        // Serving ended by itself: wake the waiting thread so it can end too.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    // Needed on both paths: destroying a joinable thread ends the program, and this one uses
    // server and signalled by reference.
    stopper.join();
    return served ? 0 : 1;
}
