/*
 * Walks the arguments once from left to right and writes each value straight into the caller's
 * options, so an option not given keeps its default and a repeated one takes its last value.
 * Parsing stops at the first bad argument, and values read before it have already been stored by
 * then.
 */
#include "app/records/http/RecordsOptions.h"

#include <charconv>

const char* RecordsOptions::Usage() {
    return "usage: ravelstorm_records [options]\n"
           "  --db DB             sqlite:FILE (default sqlite:records.db) or postgresql://...\n"
           "  --listen HOST:PORT  where to listen (default 127.0.0.1:0; port 0 picks a free one)\n"
           "  --data-dir DIR      the game's authored data (default the checkout's data/)\n";
}

bool RecordsOptions::Parse(const std::vector<std::string>& args, RecordsOptions& options,
                           std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg != "--db" && arg != "--listen" && arg != "--data-dir") {
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
        if (i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return false;
        }
        // The next argument is consumed as the value even when it begins with dashes.
        const std::string& value = args[++i];
        if (arg == "--db") {
            options.database = value;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else {
            // Splitting at the last colon keeps earlier ones in the host: ::1:8080 gives host ::1
            // and port 8080.
            const size_t colon = value.rfind(':');
            int port = -1;
            // Without a colon, npos + 1 wraps to 0, so this still points at the start of the text,
            // and the branch below reports an error without parsing.
            const char* digits = value.data() + colon + 1;
            const auto [end, problem] = colon == std::string::npos
                                            ? std::from_chars_result{digits, std::errc::invalid_argument}
                                            : std::from_chars(digits, value.data() + value.size(), port);
            // The end check refuses trailing text such as 80x, and colon == 0 refuses an empty
            // host.
            if (colon == 0 || problem != std::errc() || end != value.data() + value.size() || port < 0 ||
                port > 65535) {
                error = "option --listen needs HOST:PORT with a port from 0 to 65535, not '" + value + "'";
                return false;
            }
            options.host = value.substr(0, colon);
            options.port = port;
        }
    }
    return true;
}
