/*
 * Checks three kinds of data that the whole game draws on: sound cues, the interface atlas and the
 * localisation terms. Each check loads its data through the platform class for it, sends what is
 * missing to the report and adds a count line. The static registrations hand the checks to
 * DataCheck as function pointers, and no check needs another to have run first. The localisation
 * check also passes its folder to a separate scan of the CSV files, which compares the files with
 * each other rather than the loaded terms.
 */
#include "core/services/SharedAssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/services/DataCheck.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeyTxt.h"
#include "platform/audio/SoundCatalogue.h"
#include "platform/data/CsvReader.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

const DataCheck::Registration kSounds("sounds/cues.json", &SharedAssetCheck::CheckSounds);
const DataCheck::Registration kAtlas("ui/atlas.json", &SharedAssetCheck::CheckAtlas);
const DataCheck::Registration kLocalisation("localisation/", &SharedAssetCheck::CheckLocalisation);

}  // namespace

void SharedAssetCheck::CheckSounds(DataCheckReport& report) {
    const std::filesystem::path file = rs::SoundCatalogue::DefaultPath();
    const rs::SoundCatalogue catalogue = rs::SoundCatalogue::Load(file);
    // A missing cue does not end the loop, so one run names them all. The count below is the size
    // of the catalogue, not the number of names checked here.
    for (const char* cue : KeyAudio::AllNames) {
        if (catalogue.Find(cue) == nullptr) {
            report.Fail(file.string(), "cues", "every cue the code plays is in the catalogue",
                        std::string("has no usable cue \"") + cue + "\", which the game plays (KeyAudio)");
        }
    }
    report.Count("sounds/cues: " + std::to_string(catalogue.items().size()) + " cues");
}

void SharedAssetCheck::CheckAtlas(DataCheckReport& report) {
    const std::filesystem::path file = rs::Paths::dataDir() / "ui" / "atlas.json";
    const std::unique_ptr<rs::SpriteAtlas> atlas = rs::SpriteAtlas::Load(file);
    // Returning here keeps the null atlas from being dereferenced for the count, so a failed load
    // leaves a failure and no count line.
    if (atlas == nullptr) {
        report.Fail(file.string(), "", "the interface atlas loads", "cannot be read as a sprite atlas");
        return;
    }
    report.Count("ui/atlas: " + std::to_string(atlas->sprites().size()) + " sprites");
}

void SharedAssetCheck::CheckLocalisation(DataCheckReport& report) {
    const std::string folder = (rs::Paths::dataDir() / "localisation").string();
    rs::Localization::ReloadTerms();
    constexpr const char* kRule = "every term the code uses has an English text";
    const std::vector<std::string>& languages = rs::Localization::Languages();
    // none_of is true for an empty list, so having no languages at all is reported here too.
    if (std::none_of(languages.begin(), languages.end(), [](const std::string& language) {
            return rs::Localization::LanguageCode(language) == "en";
        })) {
        report.Fail(folder, "", kRule, "has no language of the code en (a column \"English [en]\")");
    }
    for (const char* term : KeyTxt::AllTerms) {
        if (rs::Localization::TextIn(term, "en").empty()) {
            report.Fail(folder, term, kRule, "has no English text");
        }
    }
    CheckTermsDefinedOnce(folder, report);
    report.Count("localisation: " + std::to_string(rs::Localization::TermCount()) + " terms in " +
                 std::to_string(rs::Localization::Languages().size()) + " languages");
}

void SharedAssetCheck::CheckTermsDefinedOnce(const std::string& folder, DataCheckReport& report) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code passed in, a folder that cannot be opened gives an end iterator instead
    // of an exception, and no files are scanned. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".csv") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the same file count as the first owner of a
    // term on every run.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> definedIn;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::vector<std::vector<std::string>> rows = rs::CsvReader::Parse(text);
        const std::string name = file.filename().string();
        // The first row names the languages.
        for (size_t row = 1; row < rows.size(); ++row) {
            // Blank rows and rows with an empty first column define no term; without this skip,
            // the second such row would be reported as a duplicate.
            if (rows[row].empty() || rows[row][0].empty()) {
                continue;
            }
            // emplace leaves an existing entry alone, so the first file stays the owner. With a
            // term in a.csv, b.csv and c.csv, the failures go to b.csv and c.csv, and both name
            // a.csv. A term repeated within one file fails as well, naming that same file.
            const auto [first, added] = definedIn.emplace(rows[row][0], name);
            if (!added) {
                report.Fail(file.string(), rows[row][0], "every term is defined in one file",
                            "is also defined in " + first->second);
            }
        }
    }
}
