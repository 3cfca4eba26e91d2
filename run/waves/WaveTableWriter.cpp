/*
 * Turns chapter tables into one JSON text and puts such text on disk. GenerateFromSeed runs the
 * generator on a random source made from its own seed, then passes the resulting tables through
 * TablesText, so both routes share one format.
 */
#include "run/waves/WaveTableWriter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/data/JsonWriter.h"
#include "platform/runtime/Random.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/WaveTables.h"

std::string WaveTableWriter::TablesText(const std::vector<ListChapter>& chapters) {
    WaveTables tables;
    tables.AllLevelConfig = chapters;
    rs::JsonWriter writer;
    rs::ArchiveValue(writer, tables);
    return writer.result().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string WaveTableWriter::GenerateFromSeed(LevelGenerate& generator) {
    rs::MersenneSource random(generator.GeneratorSeed);
    generator.LevelGenerateFc(random);
    return TablesText(generator.AllLevelConfig);
}

bool WaveTableWriter::Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode stops newline translation, so the bytes on disk equal the text on every
    // platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}
