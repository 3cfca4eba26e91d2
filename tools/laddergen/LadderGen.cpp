// Draws the seasonal tree ladder from a fixed seed: a few catalogue items that item rungs may
// name, then every rung by the ladder's authoring rule.
//   laddergen <data folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/MyGameData.h"
#include "live/seasonal/NoelLadder.h"
#include "platform/data/JsonRecord.h"
#include "platform/runtime/Random.h"

namespace {

// One generator seeded here feeds both the item picks and the rungs, so an extra draw in either
// place changes what is drawn after it.
constexpr uint64_t kSeed = 71083;
constexpr int kRungs = 12;
// An upper limit: a catalogue with four usable items gives four picks.
constexpr size_t kItemPicks = 6;

// Distinct catalogue items beyond the starter set (ItemUniqueID 0), in draw order.
std::vector<int> PickItems(rs::RandomSource& random, const std::filesystem::path& catalogue) {
    std::ifstream in(catalogue);
    // With exceptions turned off, a missing or malformed file yields a discarded value that is not
    // an object. The pool then stays empty and main reports it.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    std::vector<int> pool;
    if (data.is_object() && data.contains("AllItemData")) {
        for (const nlohmann::json& item : data["AllItemData"]) {
            // An entry without an id reads as 0 and is skipped like the starter set.
            const int id = item.value("ItemUniqueID", 0);
            if (id != 0) {
                pool.push_back(id);
            }
        }
    }
    std::vector<int> picks;
    while (picks.size() < kItemPicks && !pool.empty()) {
        // The loop condition keeps the pool non-empty, so the modulo never divides by zero.
        // Erasing the drawn position below stops it from being drawn twice.
        const size_t at = random.NextU32() % pool.size();
        picks.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picks;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: laddergen <data folder>\n");
        return 2;
    }
    const std::filesystem::path data(argv[1]);
    rs::MersenneSource random(kSeed);
    NoelLadder ladder;
    ladder.ListMyItem = PickItems(random, data / (std::string(MyGameData::kPath) + ".json"));
    // Stops before the output is opened, so an earlier ladder file stays as it was.
    if (ladder.ListMyItem.empty()) {
        std::fprintf(stderr, "laddergen: no catalogue items in %s\n", data.string().c_str());
        return 1;
    }
    // The picks must come first: the rungs are generated from that list and from the generator's
    // state after those draws.
    ladder.ListGift = NoelLadder::Generate(random, ladder.ListMyItem, kRungs);
    const std::filesystem::path path = data / (std::string(NoelLadder::kPath) + ".json");
    std::ofstream out(path);
    // The record's text is parsed again only to print it with line breaks and an indent of one.
    out << nlohmann::json::parse(rs::JsonRecord::ToJson(ladder)).dump(1) << '\n';
    if (!out) {
        std::fprintf(stderr, "laddergen: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("laddergen: %zu rungs over %zu items written to %s\n", ladder.ListGift.size(),
                ladder.ListMyItem.size(), path.string().c_str());
    return 0;
}
