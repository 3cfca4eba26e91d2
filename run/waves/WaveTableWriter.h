#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "run/waves/ListChapter.h"

class LevelGenerate;

// Turns a generator's tables into the stored tables file, so the tool that writes them and the
// tests that hold them against the checked-in copy produce the very same text.
class WaveTableWriter {
public:
    // The generator's tables as the stored file holds them.
    static std::string TablesText(const std::vector<ListChapter>& chapters);
    // Runs the whole generator from its own seed and answers the stored text.
    static std::string GenerateFromSeed(LevelGenerate& generator);
    // Writes the text to path; false when it cannot be written.
    static bool Write(const std::filesystem::path& path, const std::string& text);
};
