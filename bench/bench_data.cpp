// Data-layer benchmarks: a durable store set, ten sets in one commit, JSON of a record,
// instantiating a template tree.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/World.h"

namespace {

// Built by appending: GCC 12 warns falsely on "literal" + std::string at -O3.
std::string Numbered(char prefix, int number) {
    // The count comes first in this constructor: one copy of the prefix, then the digits, so 'G'
    // and 3 give "G3".
    std::string name(1, prefix);
    name.append(std::to_string(number));
    return name;
}

std::filesystem::path ScratchDir(const char* name) {
    // The process id keeps two concurrent runs apart, and the name keeps the benchmarks of one run
    // apart.
    const auto dir =
        std::filesystem::temp_directory_path() /
        std::string("ravelstorm-bench-").append(std::to_string(getpid())).append("-").append(name);
    // Clears whatever an earlier process with the same id left behind, so the directory is always
    // handed over empty. The caller removes it when done.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// ProfileOf20KB fills this by position, so the order of the members matters. A new member also has
// to be named in RS_FIELDS to be part of the record.
struct BenchChapter {
    RS_RECORD(BenchChapter)
    int Id = 0;
    bool IsUnlock = false;
    std::vector<int> Rewards;
    RS_FIELDS(RS_F(Id), RS_F(IsUnlock), RS_F(Rewards))
};

// Mixes the shapes a record can hold: plain values, a date, a list of strings, a list of nested
// records and a vector of bool, which packs its elements and hands out proxies instead of real
// references.
struct BenchProfile {
    RS_RECORD(BenchProfile)
    std::string PlayerName = "Player";
    int PlayerLevel = 1;
    rs::DateTime FirstPlayTime;
    std::vector<std::string> ListAllItem;
    std::vector<BenchChapter> listChapter;
    std::vector<bool> ListNoelCollect;
    RS_FIELDS(RS_F(PlayerName), RS_F(PlayerLevel), RS_F(FirstPlayTime), RS_F(ListAllItem), RS_F(listChapter),
              RS_F(ListNoelCollect))
};

// About 20 KB of JSON, shaped like a well-played profile.
BenchProfile ProfileOf20KB() {
    BenchProfile profile;
    profile.FirstPlayTime = rs::DateTime(2026, 12, 30, 7, 0, 0);
    // Five-digit numbers from 10000 to 10849 keep each string at 14 characters. With quotes and a
    // comma that is 17 bytes, so the 850 items make about 14 KB of the total.
    for (int i = 0; i < 850; ++i) {
        profile.ListAllItem.push_back("000" + std::to_string(10000 + i) + "012031");
    }
    for (int i = 0; i < 100; ++i) {
        // Values follow the declaration order of BenchChapter: chapter 3 becomes 3, false and the
        // rewards 3, 6, 9.
        profile.listChapter.push_back(BenchChapter{i, i % 2 == 0, {i, i * 2, i * 3}});
    }
    profile.ListNoelCollect.assign(100, true);
    return profile;
}

void BM_StoreSet20KB(benchmark::State& state) {
    const auto dir = ScratchDir("store");
    {
        // The store lives in this inner block so that it is gone before the directory under it is
        // deleted.
        rs::SaveStore store(std::make_shared<rs::StoreDatabase>(dir / rs::StoreDatabase::kFileName));
        std::string text(20 * 1024, 'x');
        uint64_t round = 0;
        for (auto _ : state) {
            // A changed value each time: SQLite skips writing pages whose bytes stay the same.
            const std::string counter = std::to_string(++round);
            // Overwrites exactly as many characters as the counter has, so the text stays at 20480
            // bytes: round 9 starts it with "9x" and round 10 with "10".
            text.replace(0, counter.size(), counter);
            benchmark::DoNotOptimize(store.SetString("UserData", text));
        }
        state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreSet20KB)->Unit(benchmark::kMicrosecond);

// One action of a screen that saves: the 20 KB profile, the owned-item list and eight wallet
// balances, ten sets made durable by one commit; to be compared with BM_StoreSet20KB.
void BM_StoreBatch10(benchmark::State& state) {
    const auto dir = ScratchDir("batch");
    {
        rs::SaveStore store(std::make_shared<rs::StoreDatabase>(dir / rs::StoreDatabase::kFileName));
        std::string profile(20 * 1024, 'x');
        std::vector<std::string> items;
        for (int i = 0; i < 100; ++i) {
            items.push_back(std::string("000").append(std::to_string(10000 + i)).append("012031"));
        }
        uint64_t round = 0;
        for (auto _ : state) {
            const std::string counter = std::to_string(++round);
            profile.replace(0, counter.size(), counter);
            items[round % items.size()][0] = counter.back();
            const bool committed = store.InTransaction([&] {
                store.SetString("UserData", profile);
                store.SetStringList("KeyMyListItem", items);
                for (int balance = 0; balance < 8; ++balance) {
                    // Writes the keys c0 to c7, each with a value that moves on every round: round
                    // 5 stores 5 to 12, round 6 stores 6 to 13.
                    store.SetInt(Numbered('c', balance), static_cast<int>(round) + balance);
                }
            });
            benchmark::DoNotOptimize(committed);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreBatch10)->Unit(benchmark::kMicrosecond);

void BM_JsonRecord20KB(benchmark::State& state) {
    const BenchProfile profile = ProfileOf20KB();
    // Measured once outside the loop. The profile is const, so each iteration produces text of
    // this same size.
    const size_t bytes = rs::JsonRecord::ToJson(profile).size();
    for (auto _ : state) {
        const std::string text = rs::JsonRecord::ToJson(profile);
        // The text just written is parsed straight back, so the time covers both directions,
        // together with freeing the text and the loaded record.
        std::optional<BenchProfile> loaded = rs::JsonRecord::FromJson<BenchProfile>(text);
        benchmark::DoNotOptimize(loaded);
    }
    // Each byte is counted once per iteration although it is both written and read, so the
    // throughput is that of a full round trip.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonRecord20KB)->Unit(benchmark::kMicrosecond);

// Gives each object of the tree a plain number, a container and a reference to another component,
// so that a copy has more than flat values to carry over.
class BenchNode : public rs::Component {
    RS_COMPONENT(BenchNode, rs::Component)
public:
    int value = 0;
    float speed = 1;
    std::vector<int> table;
    rs::Ref<BenchNode> parentNode;
    RS_FIELDS(RS_F(value), RS_F(speed), RS_F(table), RS_F(parentNode))
};
// The template JSON names its component type as the string "BenchNode", so the class has to be
// registered before the template is loaded.
RS_REGISTER_COMPONENT(BenchNode);

// A root with 9 children of 10 objects each plus 9 more under the root: 100 objects, each
// carrying a component that points at its parent's component.
nlohmann::json TreeOf100() {
    auto node = [](const std::string& name, const std::string& parentPath) {
        nlohmann::json fields = {{"value", 3}, {"speed", 2.5}, {"table", {1, 2, 3, 4}}};
        // Three cases: an empty parentPath is the root itself and gives null, "/" means the parent
        // is the root and gives an empty path, and any other text is used as the path, so "G2"
        // gives the path "G2".
        fields["parentNode"] = parentPath.empty()
                                   ? nlohmann::json(nullptr)
                                   : nlohmann::json({{"path", parentPath == "/" ? "" : parentPath}});
        return nlohmann::json{{"name", name},
                              {"position", {{"x", 1}, {"y", 0}, {"z", 2}}},
                              {"components", {{{"type", "BenchNode"}, {"fields", fields}}}},
                              {"children", nlohmann::json::array()}};
    };
    nlohmann::json root = node("Root", "");
    for (int g = 0; g < 9; ++g) {
        const std::string group = Numbered('G', g);
        nlohmann::json child = node(group, "/");
        for (int i = 0; i < 10; ++i) {
            child["children"].push_back(node(Numbered('N', i), group));
        }
        // push_back stores a copy of child, so its own children have to be added before this line.
        root["children"].push_back(child);
    }
    for (int i = 0; i < 9; ++i) {
        root["children"].push_back(node(Numbered('L', i), "/"));
    }
    return {{"template", root}};
}

void BM_Instantiate100(benchmark::State& state) {
    const auto dir = ScratchDir("template");
    std::filesystem::create_directories(dir / "Bench");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before LoadTemplate reads it.
    std::ofstream(dir / "Bench" / "Tree100.json") << TreeOf100().dump();
    // The data directory is process-wide, so the old one is kept and put back at the end;
    // otherwise later benchmarks would look for their data in a deleted directory.
    const std::filesystem::path savedDataDir = rs::Paths::dataDir();
    rs::Paths::SetDataDir(dir);
    {
        rs::Engine engine;
        // The path is relative to the data directory and leaves out the .json ending.
        const rs::GameObject* tree = rs::Assets::LoadTemplate("Bench/Tree100");
        if (tree == nullptr) {
            // Skips without returning, so the cleanup after the block still runs when the load
            // fails.
            state.SkipWithError("the template did not load");
        } else {
            for (auto _ : state) {
                rs::GameObject* copy = rs::Instantiate(tree);
                benchmark::DoNotOptimize(copy);
                // The copy is destroyed and flushed off the clock, so only Instantiate is timed
                // and the world does not grow from one iteration to the next.
                state.PauseTiming();
                rs::Destroy(copy);
                engine.world().FlushDestroyed();
                state.ResumeTiming();
            }
            state.SetItemsProcessed(state.iterations() * 100);
        }
    }
    // Runs after the engine is gone and before the old data directory returns, so no template from
    // the scratch directory stays loaded for a later benchmark.
    rs::Assets::UnloadAll();
    rs::Paths::SetDataDir(savedDataDir);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Instantiate100)->Unit(benchmark::kMicrosecond);

}  // namespace
