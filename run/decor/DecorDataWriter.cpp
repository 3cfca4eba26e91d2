/*
 * Serialises per-chapter decor to JSON text, either from given levels or after running the
 * generator on a source seeded with GeneratorSeed. The second way replaces the ListDecorData of
 * the object passed in.
 */
#include "run/decor/DecorDataWriter.h"

#include <nlohmann/json.hpp>

#include "platform/data/JsonWriter.h"
#include "platform/runtime/Random.h"
#include "run/decor/DecorObjectSpawn.h"
#include "run/decor/DecorTables.h"

std::string DecorDataWriter::DecorText(const std::vector<DecorLevelInfo>& levels) {
    DecorTables tables;
    tables.ListDecorData = levels;
    rs::JsonWriter writer;
    rs::ArchiveValue(writer, tables);
    // Indents by one space, keeps non-ASCII characters as they are and replaces invalid UTF-8
    // instead of throwing.
    return writer.result().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string DecorDataWriter::GenerateFromSeed(DecorObjectSpawn& decor) {
    rs::MersenneSource random(decor.GeneratorSeed);
    decor.GenerateAllLevelDecor(random);
    return DecorText(decor.ListDecorData);
}
