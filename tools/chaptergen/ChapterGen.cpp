// Draws the chapter table by the card's authoring rule from a fixed seed: names from the title
// list, a picture for each chapter, and the three boss rewards that grow with the chapter.
//   chaptergen <data folder>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "menu/chapters/ChapterTable.h"
#include "menu/chapters/StartMenu.h"
#include "platform/data/JsonRecord.h"
#include "platform/runtime/Random.h"

namespace {

constexpr uint64_t kSeed = 39020;
constexpr int kChapterPictures = 10;  // chapter_0 .. chapter_9 in the interface atlas

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chaptergen <data folder>\n");
        return 2;
    }
    rs::MersenneSource random(kSeed);
    ChapterTable table;
    table.ListChapterInfoData =
        StartMenu::GenerateLevelInfo(random, StartMenu::kTotalLevelNum, kChapterPictures);
    const std::filesystem::path path =
        std::filesystem::path(argv[1]) / (std::string(ChapterTable::kPath) + ".json");
    std::ofstream out(path);
    out << nlohmann::json::parse(rs::JsonRecord::ToJson(table)).dump(1) << '\n';
    if (!out) {
        std::fprintf(stderr, "chaptergen: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("chaptergen: %zu chapters written to %s\n", table.ListChapterInfoData.size(),
                path.string().c_str());
    return 0;
}
