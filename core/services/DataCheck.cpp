/*
 * Runs the registered checks over the data files and gathers their findings in one report. Run
 * first empties the asset cache, calls the checks in path order, then sweeps the data directory
 * for unclaimed files and loads the templates among them. Read problems are added last, and the
 * report's Write supplies the exit value.
 */
#include "core/services/DataCheck.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/data/AuthoredFile.h"
#include "platform/data/DataProblems.h"
#include "platform/runtime/Paths.h"

DataCheck::Registration::Registration(const std::string& file, FileCheck check) {
    // One check per key: registering the same file again replaces the earlier check.
    Registry()[file] = std::move(check);
}

std::map<std::string, DataCheck::FileCheck>& DataCheck::Registry() {
    // Built on first call, so a Registration at namespace scope in another source file can use it
    // whatever the initialization order.
    static std::map<std::string, FileCheck> registry;
    return registry;
}

bool DataCheck::Claimed(const std::string& relative) {
    for (const auto& [file, check] : Registry()) {
        const bool folder = !file.empty() && file.back() == '/';
        // A key "localisation/" claims every path beneath it, while "ListData/Shop.json" claims
        // just that path.
        if (folder ? relative.starts_with(file) : relative == file) {
            return true;
        }
    }
    return false;
}

void DataCheck::CheckUnclaimedFiles(DataCheckReport& report) {
    const std::filesystem::path root = rs::Paths::dataDir();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // walk.
        std::error_code entryEc;
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file(entryEc) && (extension == ".json" || extension == ".csv")) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        report.Fail(root.string(), "", "every data file is checked", "cannot be listed: " + ec.message());
    }
    // Directory order is unspecified; sorting keeps the report's order stable between runs.
    std::sort(files.begin(), files.end());
    size_t templates = 0;
    for (const std::filesystem::path& file : files) {
        const std::string relative = file.lexically_relative(root).generic_string();
        if (Claimed(relative)) {
            continue;
        }
        // A .csv is not parsed and stays null, so it can never pass as a template.
        const nlohmann::json parsed = file.extension() == ".json" ? rs::AuthoredFile::Parse(file) : nullptr;
        if (parsed.is_object() && parsed.contains("template")) {
            // Resource paths carry no extension: "a/b.json" is loaded as "a/b".
            const std::string resourcePath =
                relative.substr(0, relative.size() - file.extension().string().size());
            templates += rs::Assets::LoadTemplate(resourcePath) != nullptr ? 1 : 0;
        } else if (file.extension() == ".csv" || parsed.is_object()) {
            report.Fail(file.string(), "", "every data file is checked",
                        "is read by no check (a data file needs a DataCheck::Registration)");
        }
    }
    report.Count("templates: " + std::to_string(templates) + " loaded");
}

void DataCheck::ReportReadProblems(DataCheckReport& report) {
    for (const rs::DataProblems::Problem& problem : rs::DataProblems::All()) {
        // An empty member means the problem concerns the file as a whole, which selects the rule
        // text.
        report.Fail(problem.file, problem.member,
                    problem.member.empty() ? "every data file can be read" : "values of the right kind",
                    problem.reason);
    }
}

// A check that meets a value it did not expect names the file instead of ending the whole check.
void DataCheck::RunOne(const std::string& file, const FileCheck& check, DataCheckReport& report) {
    // Only JSON exceptions become a reported problem; any other exception leaves Run.
    try {
        check(report);
    } catch (const nlohmann::json::exception& error) {
        report.Fail((rs::Paths::dataDir() / file).string(), "", "every value a check reads is of its kind",
                    error.what());
    }
}

int DataCheck::Run(std::ostream& out, std::ostream& err) {
    // Read afresh, so every problem is met (and reported) by this run.
    rs::Assets::UnloadAll();
    DataCheckReport report;
    for (const auto& [file, check] : Registry()) {
        RunOne(file, check, report);
    }
    CheckUnclaimedFiles(report);
    ReportReadProblems(report);
    return report.Write(out, err);
}
