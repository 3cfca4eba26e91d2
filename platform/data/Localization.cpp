/*
 * Merges the term files into one in-process catalog and answers text lookups from it. The public
 * lookups go through Loaded, which reads the files on first use; Reload and ReloadTerms rebuild
 * the catalog on demand. Languages, their codes and the texts of a term are parallel lists joined
 * by index, and current is an index into the same lists. Both language setters end in Choose,
 * which stores the name and raises LanguageChanged. References handed out by Languages and
 * CurrentLanguage can point into the catalog, so they must not be kept across a reload.
 */
#include "platform/data/Localization.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/data/CsvReader.h"
#include "platform/data/DataProblems.h"
#include "platform/data/StoreDatabase.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

namespace {

constexpr std::string_view kStoreSpace = "localisation";
constexpr std::string_view kStoreKey = "language";

struct Catalog {
    std::vector<std::string> languages;
    std::vector<std::string> codes;
    // Per term, its text in each language (by index in languages); empty where it has none.
    std::unordered_map<std::string, std::vector<std::string>> terms;
    size_t current = 0;
    // Terms already logged as having no text, so Get warns once for each until the catalog is
    // rebuilt, even if the language changes in between.
    std::set<std::string, std::less<>> reported;
    bool loaded = false;
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// "English [en]" -> index of English in the catalog, added when new.
size_t LanguageIndex(Catalog& catalog, const std::string& header) {
    std::string name = Trim(header);
    std::string code;
    if (const size_t open = name.rfind('['); open != std::string::npos && name.back() == ']') {
        // For "English [en]" open is 8 and the size is 12, so the two characters from 9 are the
        // code, and the part before the bracket is trimmed to "English".
        code = Trim(std::string_view(name).substr(open + 1, name.size() - open - 2));
        name = Trim(std::string_view(name).substr(0, open));
    }
    const auto found = std::find(catalog.languages.begin(), catalog.languages.end(), name);
    if (found != catalog.languages.end()) {
        const auto index = static_cast<size_t>(found - catalog.languages.begin());
        // A later header can supply a code that was missing, but does not replace one already
        // known.
        if (catalog.codes[index].empty()) {
            catalog.codes[index] = code;
        }
        return index;
    }
    catalog.languages.push_back(name);
    catalog.codes.push_back(code);
    return catalog.languages.size() - 1;
}

void MergeFile(Catalog& catalog, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::vector<std::string>> rows = CsvReader::Parse(text.str());
    if (rows.empty()) {
        DataProblems::Add(file.string(), "", "holds no header row; no terms are read from it");
        return;
    }
    std::vector<std::optional<size_t>> columns;  // language of each column after the key
    // An unnamed header column gets no index, and its cells are skipped in the rows below.
    for (size_t c = 1; c < rows[0].size(); ++c) {
        columns.push_back(Trim(rows[0][c]).empty()
                              ? std::nullopt
                              : std::optional<size_t>(LanguageIndex(catalog, rows[0][c])));
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string key = Trim(rows[r][0]);
        if (key.empty()) {
            continue;
        }
        std::vector<std::string>& texts = catalog.terms[key];
        // Only grows, since languages are never removed during a load. Terms not met in later
        // files keep a shorter list, so readers check the index against its size.
        texts.resize(catalog.languages.size());
        for (size_t c = 1; c < rows[r].size() && c - 1 < columns.size(); ++c) {
            // An empty cell leaves the text from an earlier file in place, so a file can carry
            // only some of the languages.
            if (columns[c - 1] && !rows[r][c].empty()) {
                texts[*columns[c - 1]] = rows[r][c];
            }
        }
    }
}

std::optional<std::string> RememberedLanguage() {
    const std::filesystem::path file = Paths::saveDir() / StoreDatabase::kFileName;
    std::error_code ec;
    // Asks the database only when its file already exists; without one there is nothing
    // remembered.
    if (!std::filesystem::exists(file, ec)) {
        return std::nullopt;
    }
    const auto entry = StoreDatabase::Default()->Get(kStoreSpace, kStoreKey);
    return entry ? std::optional<std::string>(entry->text) : std::nullopt;
}

void LoadCatalog(Catalog& catalog, bool rememberedLanguage) {
    // Starts from an empty catalog with the first language current. loaded is set before any
    // reading, so a load that finds nothing is not repeated at each lookup.
    catalog = Catalog();
    catalog.loaded = true;
    const std::filesystem::path dir = Paths::dataDir() / "localisation";
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Stepped with error codes: an unreadable directory is reported below, never thrown.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        if (it->is_regular_file(entryEc) && it->path().extension() == ".csv") {
            files.push_back(it->path());
        }
    }
    if (files.empty()) {
        DataProblems::Add(dir.string(), "", "holds no .csv files of terms");
    }
    // Directory order is unspecified; sorting fixes both the order of the languages and which file
    // wins when two give the same text.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        MergeFile(catalog, file);
    }
    // The language is remembered by name because an index would shift when the files change the
    // list. A name no longer present leaves the first language current.
    if (const auto remembered = rememberedLanguage ? RememberedLanguage() : std::nullopt) {
        const auto found = std::find(catalog.languages.begin(), catalog.languages.end(), *remembered);
        if (found != catalog.languages.end()) {
            catalog.current = static_cast<size_t>(found - catalog.languages.begin());
        }
    }
}

Catalog& Loaded() {
    Catalog& catalog = TheCatalog();
    if (!catalog.loaded) {
        LoadCatalog(catalog, true);
    }
    return catalog;
}

bool Choose(size_t index) {
    Catalog& catalog = Loaded();
    if (index >= catalog.languages.size()) {
        return false;
    }
    const bool changed = index != catalog.current;
    // Set before the event, so handlers that call Get already read the new language. The choice is
    // stored even when it is unchanged, but the event is raised only on a real change.
    catalog.current = index;
    StoreDatabase::Default()->PutText(kStoreSpace, kStoreKey, StoreDatabase::Kind::Text,
                                      catalog.languages[index]);
    if (changed) {
        Localization::LanguageChanged.Raise();
    }
    return true;
}

}  // namespace

void Localization::Reload() {
    LoadCatalog(TheCatalog(), true);
}

void Localization::ReloadTerms() {
    // The load marks the catalog as loaded here too, so later lookups do not go back for the
    // remembered language; the first language stays current until one is chosen.
    LoadCatalog(TheCatalog(), false);
}

const std::vector<std::string>& Localization::Languages() {
    return Loaded().languages;
}

std::string Localization::LanguageCode(std::string_view language) {
    const Catalog& catalog = Loaded();
    const auto found = std::find(catalog.languages.begin(), catalog.languages.end(), language);
    return found == catalog.languages.end() ? std::string()
                                            : catalog.codes[found - catalog.languages.begin()];
}

const std::string& Localization::CurrentLanguage() {
    // Returned by reference when there are no languages, so it must outlive the call.
    static const std::string kNone;
    const Catalog& catalog = Loaded();
    return catalog.current < catalog.languages.size() ? catalog.languages[catalog.current] : kNone;
}

std::string Localization::CurrentLanguageCode() {
    return LanguageCode(CurrentLanguage());
}

bool Localization::SetLanguage(std::string_view name) {
    const Catalog& catalog = Loaded();
    const auto found = std::find(catalog.languages.begin(), catalog.languages.end(), name);
    if (found == catalog.languages.end()) {
        DevLog().warn("localisation: no language named \"{}\"", name);
        return false;
    }
    return Choose(static_cast<size_t>(found - catalog.languages.begin()));
}

bool Localization::SetLanguageByCode(std::string_view code) {
    const Catalog& catalog = Loaded();
    const std::string wanted = Lower(code);
    const std::string base = wanted.substr(0, wanted.find_first_of("-_"));
    // The full code is tried across all languages before its base: "pt-BR" picks a "pt-br" column
    // if there is one and otherwise "pt". Codes compare in lower case, and a language without a
    // code never matches.
    for (const std::string& candidate : {wanted, base}) {
        for (size_t i = 0; i < catalog.codes.size(); ++i) {
            if (!catalog.codes[i].empty() && Lower(catalog.codes[i]) == candidate) {
                return Choose(i);
            }
        }
    }
    DevLog().warn("localisation: no language with the code \"{}\"", code);
    return false;
}

bool Localization::HasTerm(std::string_view term) {
    return Loaded().terms.contains(std::string(term));
}

size_t Localization::TermCount() {
    return Loaded().terms.size();
}

std::string Localization::TextIn(std::string_view term, std::string_view code) {
    const Catalog& catalog = Loaded();
    const auto found = catalog.terms.find(std::string(term));
    if (found == catalog.terms.end()) {
        return {};
    }
    // The first language with that code decides, even when its text is empty; there is no fallback
    // to another language as in Get.
    for (size_t i = 0; i < catalog.codes.size() && i < found->second.size(); ++i) {
        if (Lower(catalog.codes[i]) == Lower(code)) {
            return found->second[i];
        }
    }
    return {};
}

std::string Localization::Get(std::string_view term) {
    Catalog& catalog = Loaded();
    const auto found = catalog.terms.find(std::string(term));
    if (found != catalog.terms.end()) {
        const std::vector<std::string>& texts = found->second;
        if (catalog.current < texts.size() && !texts[catalog.current].empty()) {
            return texts[catalog.current];
        }
        // A term not yet translated reads as in the first language rather than as its key.
        if (!texts.empty() && !texts[0].empty()) {
            return texts[0];
        }
    }
    if (catalog.reported.emplace(term).second) {
        DevLog().warn("localisation: no text for \"{}\" in {}", term, CurrentLanguage());
    }
    return std::string(term);
}

std::string Localization::Get(std::string_view term, const Parameters& parameters) {
    return ApplyParameters(Get(term), parameters);
}

std::string Localization::ApplyParameters(std::string_view text, const Parameters& parameters) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("{[", at);
        // In "Day {[DayNum]}" open is 4 and close is 12, so the name is the 6 characters from 6
        // and scanning goes on at 14.
        const size_t close = open == std::string_view::npos ? open : text.find("]}", open + 2);
        if (close == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        const auto value = parameters.find(text.substr(open + 2, close - open - 2));
        out.append(text.substr(at, open - at));
        if (value != parameters.end()) {
            out.append(value->second);
        } else {
            out.append(text.substr(open, close + 2 - open));
        }
        // Inserted values are not scanned again, so a value that itself holds {[Name]} stays as
        // given.
        at = close + 2;
    }
    return out;
}

}  // namespace rs
