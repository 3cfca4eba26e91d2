/*
 * Turns the command line into a LaunchOptions and writes the help text. Parse walks the arguments
 * from left to right and stops at the first bad one, leaving a message in error and the earlier
 * options already set. Numbers and modes are checked as they are read, while plain text options go
 * through a table that maps each name to its field. When an option is repeated, the last value
 * wins.
 */
#include "platform/runtime/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/runtime/Time.h"

namespace rs {

namespace {

bool ParseUnsigned(const std::string& text, uint64_t& out) {
    // Refuses empty text and an explicit sign, so "+5" fails.
    if (text.empty() || text[0] == '-' || text[0] == '+') {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The digits must reach the end of the text: "12x" stops at the x and fails. A number too
    // large for 64 bits fails through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

// The clock cuts a longer frame step to its maximum, so a longer --dt would not be the step taken.
constexpr float kLongestStep = Clock::kDefaultMaximumDeltaTime;

bool ParseStep(const std::string& text, float& out) {
    try {
        size_t used = 0;
        const float value = std::stof(text, &used);
        // stof stops quietly at trailing text, so "0.02s" uses 4 of its 5 characters and is
        // refused. It also accepts "nan" and "inf", which isfinite turns away.
        if (used != text.size() || !std::isfinite(value) || value <= 0.0f || value > kLongestStep) {
            return false;
        }
        out = value;
        return true;
    } catch (...) {
        // stof throws when the text holds no number or one outside float's range; both count as a
        // plain refusal.
        return false;
    }
}

// Options that take a text value as it stands.
std::string LaunchOptions::*TextOption(const std::string& arg) {
    // Each row pairs an option name with the field it fills. Parse handles a new row without
    // further change, but Usage needs its own line.
    static const std::pair<const char*, std::string LaunchOptions::*> kTextOptions[] = {
        {"--scene", &LaunchOptions::scene},          {"--save-dir", &LaunchOptions::saveDir},
        {"--data-dir", &LaunchOptions::dataDir},     {"--screenshot", &LaunchOptions::screenshot},
        {"--cloud-dir", &LaunchOptions::cloudDir},   {"--records", &LaunchOptions::records},
        {"--records-db", &LaunchOptions::recordsDb},
    };
    for (const auto& [name, member] : kTextOptions) {
        if (arg == name) {
            return member;
        }
    }
    // Null tells Parse that the name is not a text option, so it reports it as unknown.
    return nullptr;
}

}  // namespace

std::string LaunchOptions::SceneList(const std::vector<std::string>& scenes) {
    std::string list;
    for (const std::string& scene : scenes) {
        // The separator goes in only once something is in the list, so two scenes give "Main
        // Game", "Sandbox" with no trailing comma. No scenes give an empty string.
        list.append(list.empty() ? "\"" : ", \"").append(scene).append("\"");
    }
    return list;
}

std::string LaunchOptions::Usage(const std::vector<std::string>& scenes) {
    // The defaults and limits in this text are written out by hand. Changing a default in
    // LaunchOptions or the clock's maximum step means changing the matching line here and the --dt
    // message in Parse.
    return "usage: ravelstorm [options]\n"
           "  --help              show this text\n"
           "  --headless          no window and no audio device\n"
           "  --frames N          stop after N frames and print \"ran N frames\"\n"
           "  --seed N            seed every random draw (same seed and inputs play the same)\n"
           "  --scene NAME        first scene to load, one of the scenes below\n"
           "  --save-dir DIR      where the save store lives (default $XDG_DATA_HOME/ravelstorm)\n"
           "  --data-dir DIR      authored data (default the checkout's data/)\n"
           "  --dt S              frame step in seconds when headless or with --screenshot, above 0\n"
           "                      and at most 1/3, the longest step the clock takes (default 1/60)\n"
           "  --screenshot PATH   with --frames, write a PNG of the last frame\n"
           "  --check-data        load and check every shipped data file, print counts, exit\n"
           "  --ads MODE          rewarded videos: complete (default), skip, fail, or none (never ready)\n"
           "  --signin MODE       sign-ins to the game services end: ok (default), error or cancel\n"
           "  --cloud-dir DIR     the signed-in account's folder (default cloud/ in the save directory)\n"
           "  --records URL       use the record service running there instead of starting one\n"
           "  --records-db DB     the started record service's database: sqlite:FILE or postgresql://...\n"
           "                      (default sqlite: records.db in the save directory)\n"
           "  --store MODE        purchases: complete (default), fail, cancel, or pending (paid next start)\n"
           "scenes: " +
           SceneList(scenes) + "\n";
}

bool LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the value that follows an option. It advances the loop's own index, so the value
        // is not read as an option on the next round. The following argument is taken as it
        // stands, even if it starts with dashes.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Only sets the flag; parsing goes on, so a bad option after --help still makes Parse
            // fail.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--check-data") {
            options.checkData = true;
        } else if (arg == "--frames" || arg == "--seed") {
            if (!value(text)) {
                return false;
            }
            // A local number is needed because the targets are optionals. They are assigned only
            // after a successful parse, so "--frames 0" stays distinct from no --frames at all.
            uint64_t number = 0;
            if (!ParseUnsigned(text, number)) {
                error = "option " + arg + " needs a whole number of 0 or more, not '" + text + "'";
                return false;
            }
            (arg == "--frames" ? options.frames : options.seed) = number;
        } else if (arg == "--dt") {
            if (!value(text)) {
                return false;
            }
            if (!ParseStep(text, options.dt)) {
                error = "option --dt needs seconds above 0 and at most 1/3, not '" + text + "'";
                return false;
            }
        } else if (arg == "--ads") {
            if (!value(text)) {
                return false;
            }
            // ParseOutcome gives nothing for an unknown word, which keeps the list of modes in one
            // place apart from the message below.
            const std::optional<LocalRewardedVideo::Outcome> outcome = LocalRewardedVideo::ParseOutcome(text);
            if (!outcome) {
                error = "option --ads needs complete, skip, fail or none, not '" + text + "'";
                return false;
            }
            options.ads = *outcome;
        } else if (arg == "--signin") {
            if (!value(text)) {
                return false;
            }
            // This mode is stored as text, not as an enum, so the allowed words are checked here.
            if (text != "ok" && text != "error" && text != "cancel") {
                error = "option --signin needs ok, error or cancel, not '" + text + "'";
                return false;
            }
            options.signin = text;
        } else if (arg == "--store") {
            if (!value(text)) {
                return false;
            }
            const std::optional<StoreOutcome> outcome = ParseStoreOutcome(text);
            if (!outcome) {
                error = "option --store needs complete, fail, cancel or pending, not '" + text + "'";
                return false;
            }
            options.store = *outcome;
        } else if (std::string LaunchOptions::*text = TextOption(arg)) {
            // In this branch text is the member pointer from the condition and hides the string
            // declared above. The value is written straight into the option's field, with no check
            // of its content.
            if (!value(options.*text)) {
                return false;
            }
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace rs
