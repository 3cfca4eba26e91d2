/*
 * Gathers what the data checks find and prints it at the end. Checks add problems through Fail and
 * lines of counts through Count, both kept in call order. Write then sends the counts to one
 * stream and the problems, worded by Line, to the other. Its result depends only on whether a
 * problem was recorded.
 */
#include "core/services/DataCheckReport.h"

#include <algorithm>

#include "platform/runtime/Paths.h"

std::string DataCheckReport::FileOf(const std::string& resourcePath) {
    return (rs::Paths::dataDir() / (resourcePath + ".json")).string();
}

void DataCheckReport::Fail(std::string file, std::string member, std::string rule, std::string detail) {
    problems_.push_back({std::move(file), std::move(member), std::move(rule), std::move(detail)});
}

void DataCheckReport::Count(std::string line) {
    counts_.push_back(std::move(line));
}

// An empty member leaves out its words, so the detail follows the file path directly.
std::string DataCheckReport::Line(const Problem& problem) {
    std::string line = "data check: " + problem.file + ": ";
    if (!problem.member.empty()) {
        line += problem.member + " ";
    }
    return line + problem.detail + " (rule: " + problem.rule + ")";
}

int DataCheckReport::Write(std::ostream& out, std::ostream& err) const {
    for (const std::string& line : counts_) {
        out << line << "\n";
    }
    std::vector<std::string> written;  // a problem two checks meet is written once
    for (const Problem& problem : problems_) {
        const std::string line = Line(problem);
        if (std::find(written.begin(), written.end(), line) == written.end()) {
            written.push_back(line);
            err << line << "\n";
        }
    }
    if (!problems_.empty()) {
        return 1;
    }
    out << "data check passed\n";
    return 0;
}
