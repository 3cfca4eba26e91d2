/*
 * Collects data-file problems in one process-wide list, logging each as it is first added. Add,
 * All and Clear take the same mutex, so they can be called from several threads.
 */
#include "platform/data/DataProblems.h"

#include <algorithm>
#include <mutex>

#include "platform/runtime/DevLog.h"

namespace rs {

namespace {

struct Kept {
    std::mutex mutex;
    std::vector<DataProblems::Problem> problems;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

}  // namespace

void DataProblems::Add(const std::string& file, const std::string& member, const std::string& reason) {
    Kept& kept = TheKept();
    const std::lock_guard lock(kept.mutex);
    // All three texts must match: the same file and member with another reason is a new problem.
    const bool known = std::any_of(kept.problems.begin(), kept.problems.end(), [&](const Problem& problem) {
        return problem.file == file && problem.member == member && problem.reason == reason;
    });
    if (known) {
        return;  // an asset that failed is tried again on its next use; its problems are written once
    }
    kept.problems.push_back({file, member, reason});
    if (member.empty()) {
        DevLog().warn("data {}: {}", file, reason);
    } else {
        DevLog().warn("data {}: {} {}", file, member, reason);
    }
}

std::vector<DataProblems::Problem> DataProblems::All() {
    Kept& kept = TheKept();
    const std::lock_guard lock(kept.mutex);
    // Returns a copy, so later Add or Clear calls do not touch the caller's list.
    return kept.problems;
}

void DataProblems::Clear() {
    Kept& kept = TheKept();
    const std::lock_guard lock(kept.mutex);
    // This also resets the once-only logging: a problem met again afterwards is logged again.
    kept.problems.clear();
}

}  // namespace rs
