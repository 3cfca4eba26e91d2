#pragma once

#include <string>
#include <vector>

// The record service's command line.
struct RecordsOptions {
    std::string database = "sqlite:records.db";  // --db: sqlite:FILE or postgresql://...
    std::string host = "127.0.0.1";              // --listen HOST:PORT; loopback unless told otherwise
    int port = 0;                                // 0 picks a free port
    std::string dataDir;                         // --data-dir: the game database's folder
    bool help = false;

    // On failure answers false with one line in error.
    static bool Parse(const std::vector<std::string>& args, RecordsOptions& options, std::string& error);
    static const char* Usage();
};
