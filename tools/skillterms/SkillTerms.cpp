// Copies the names and level texts of the game database's skills and combinations into the English
// terms the offer cards, the combination popup and the combination list show.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/services/MyGameData.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace {

constexpr const char* kOutput = "localisation/skills.csv";

// Pads to at least two digits: 7 gives 07, 12 stays 12, and 123 keeps all three.
std::string TwoDigits(int number) {
    return number <= 9 ? std::string("0").append(std::to_string(number)) : std::to_string(number);
}

// A csv cell, quoted when it holds a separator, a quote or a line break.
std::string Cell(const std::string& text) {
    // Plain text goes out unchanged. Otherwise the cell is wrapped in quotes and each inner quote
    // is doubled, so 5" gun becomes "5"" gun".
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// Both columns pass through Cell, so a comma in a description cannot start a third column.
void Term(std::ofstream& out, const std::string& key, const std::string& english) {
    out << Cell(key) << ',' << Cell(english) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skillterms <data folder>\n");
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    // Load takes no folder argument, so the data folder has to be set before it is called.
    rs::Paths::SetDataDir(dataDir);
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        std::fprintf(stderr, "skillterms: %s cannot be loaded\n", MyGameData::kPath);
        return 1;
    }
    const std::filesystem::path path = dataDir / kOutput;
    // Binary mode keeps the line ends as a bare newline on every platform. The stream creates no
    // folders, so the localisation folder must already exist.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "Key,English [en]\n";
    for (const GameSkill& skill : data->listGameSkill) {
        Term(out, "SkillName_" + std::to_string(skill.SkillID), skill.Name);
        for (size_t level = 0; level < skill.Descriptions.size(); ++level) {
            // Skill 7 at its first level gives GameSkillTxt_0700, as levels count from 0. Without
            // padding, skill 1 level 12 and skill 11 level 2 would both end in 112; padded they
            // are 0112 and 1102.
            Term(out, "GameSkillTxt_" + TwoDigits(skill.SkillID) + TwoDigits(static_cast<int>(level)),
                 skill.Descriptions[level]);
        }
    }
    // A combination has a single description, so its keys carry the plain id with no level.
    for (const CombineSkill& combination : data->ListCombineSkills) {
        Term(out, "CombineName_" + std::to_string(combination.CombineID), combination.CombineName);
        Term(out, "CombineSkillText_" + std::to_string(combination.CombineID), combination.Description);
    }
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "skillterms: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("skillterms: %zu skills and %zu combinations written to %s\n", data->listGameSkill.size(),
                data->ListCombineSkills.size(), path.c_str());
    return 0;
}
