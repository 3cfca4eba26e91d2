// Regenerates the stored wave tables and the arena decor of every chapter from their authored
// generator settings and seeds, so the same settings always give the same files.
//   wavegen <data folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"
#include "run/decor/DecorDataWriter.h"
#include "run/decor/DecorObjectSpawn.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/WaveTableWriter.h"

namespace {

constexpr const char* kGeneratorPath = "Prefab_Corvex/Waves/LevelGenerate";
constexpr const char* kDecorPath = "Scenes/MainGame/Decor";

// Loads the generator settings, checks them, builds the whole table as text and only then writes
// it. Returns 0 on success and 1 after printing the reason, which main uses as its exit code.
int WriteWaveTables(const std::filesystem::path& dataDir) {
    LevelGenerate* generator = rs::Assets::Load<LevelGenerate>(kGeneratorPath);
    if (generator == nullptr) {
        std::fprintf(stderr, "wavegen: %s cannot be loaded\n", kGeneratorPath);
        return 1;
    }
    // Checked before anything is generated, so incomplete settings leave the existing wave table
    // as it was.
    if (generator->ListBoss.size() < 3 || generator->ListEnemy.empty() || generator->ListMidBoss.empty()) {
        std::fprintf(stderr, "wavegen: the generator needs three bosses, an enemy and a mid-boss\n");
        return 1;
    }
    const std::string text = WaveTableWriter::GenerateFromSeed(*generator);
    // The loaded settings name the output file themselves, relative to the data folder and without
    // an extension.
    const std::filesystem::path out = dataDir / (std::string(generator->LevelConfigPath) + ".json");
    if (!WaveTableWriter::Write(out, text)) {
        std::fprintf(stderr, "wavegen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wavegen: %zu chapters written to %s\n", generator->AllLevelConfig.size(), out.c_str());
    return 0;
}

// Follows the same steps as the wave tables, with its own settings and output path.
int WriteLevelDecor(const std::filesystem::path& dataDir) {
    DecorObjectSpawn* decor = rs::Assets::Load<DecorObjectSpawn>(kDecorPath);
    if (decor == nullptr) {
        std::fprintf(stderr, "wavegen: %s cannot be loaded\n", kDecorPath);
        return 1;
    }
    // One empty list is enough to stop, since floors, grass and props are all required.
    if (decor->AllMaterial.empty() || decor->AllGrass.empty() || decor->AllDecorItem.empty()) {
        std::fprintf(stderr, "wavegen: the decor generator needs floors, grass and props\n");
        return 1;
    }
    const std::string text = DecorDataWriter::GenerateFromSeed(*decor);
    const std::filesystem::path out = dataDir / (decor->DecorDataPath + ".json");
    // The wave table writer is reused here because it takes just a path and finished text.
    if (!WaveTableWriter::Write(out, text)) {
        std::fprintf(stderr, "wavegen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wavegen: decor of %zu chapters written to %s\n", decor->ListDecorData.size(), out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavegen <data folder>\n");
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    // The loads below pass only relative asset names, so the data folder must be set before either
    // step runs.
    rs::Paths::SetDataDir(dataDir);
    // The waves go first, and a failure there skips the decor. If the decor fails instead, the new
    // wave table is already on disk and the exit code is still 1.
    if (WriteWaveTables(dataDir) != 0) {
        return 1;
    }
    return WriteLevelDecor(dataDir);
}
