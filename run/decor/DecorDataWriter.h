#pragma once

#include <string>
#include <vector>

#include "run/decor/DecorLevelInfo.h"

class DecorObjectSpawn;

// Turns the decor generator's per-chapter decor into the stored file, so the tool that writes it
// and the tests that hold it against the checked-in copy produce the very same text.
class DecorDataWriter {
public:
    static std::string DecorText(const std::vector<DecorLevelInfo>& levels);
    // Runs the decor generator from its own seed and answers the stored text.
    static std::string GenerateFromSeed(DecorObjectSpawn& decor);
};
