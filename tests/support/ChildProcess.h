#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test_support {

// From now on, a file this process writes may grow to at most bytes: a write past that fails as
// on a full disk (the signal it would raise is ignored).
inline void LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

inline void LiftFileSizeLimit() {
    LimitFileSize(RLIM_INFINITY);
}

struct ChildOutcome {
    bool exited = false;   // false when it was killed, by itself or otherwise
    std::string failures;  // what the child found wrong, one line each; empty when all held
};

// Runs body in a forked child, which sees the parent's memory as it was: body answers what it
// found wrong. Gtest's checks do not report from a child, so the parent checks the answer.
inline ChildOutcome RunInChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {false, "no pipe"};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const std::string failures = body();
        const ssize_t written = write(pipeFds[1], failures.data(), failures.size());
        _exit(written == static_cast<ssize_t>(failures.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    ChildOutcome outcome;
    char buffer[512];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        outcome.failures.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return {false, "no child"};
    }
    outcome.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

// Adds a line to failures unless held.
inline void Check(std::string& failures, bool held, const std::string& what) {
    if (!held) {
        failures += what + "\n";
    }
}

}  // namespace test_support
