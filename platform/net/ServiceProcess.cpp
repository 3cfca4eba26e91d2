/*
 * Starts a child program with its standard output on a pipe, waits a limited time for one line,
 * and later ends and reaps it. Start forks and execs, then hands the pipe to ReadFirstLine; if no
 * line comes it calls Stop itself. The stored pid is positive exactly while there is a child to
 * reap.
 */
#include "platform/net/ServiceProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rs {
namespace {

constexpr std::chrono::milliseconds kStopWait{2000};

}  // namespace

bool ServiceProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                           std::chrono::milliseconds wait, std::string& firstLine, std::string& error) {
    Stop();
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers refer into words, which must stay unchanged until execv. The array is built
    // before the fork because allocating in the child is not safe.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int out[2];
    // Close-on-exec drops both pipe ends at execv; the copy dup2 makes on standard output lacks
    // the flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("cannot start: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return false;
    }
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent pid reveals that.
        if (getppid() != parent) {
            _exit(127);
        }
        dup2(out[1], STDOUT_FILENO);
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0) {
            dup2(nothing, STDIN_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. The pipe then closes and the parent reads end of file.
        _exit(127);
    }
    // With this write end open, the parent would never see end of file.
    close(out[1]);
    pid_ = pid;
    const bool spoke = ReadFirstLine(out[0], wait, firstLine, error);
    close(out[0]);
    if (!spoke) {
        Stop();
    }
    return spoke;
}

bool ServiceProcess::ReadFirstLine(int fd, std::chrono::milliseconds wait, std::string& line,
                                   std::string& error) const {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    line.clear();
    while (true) {
        // Worked out anew each round: with a 500 ms wait, a signal after 200 ms leaves 300 for the
        // next poll.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            error = "no answer within " + std::to_string(wait.count()) + " ms";
            return false;
        }
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            continue;
        }
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            error = "the program ended before it said anything";
            return false;
        }
        if (c == '\n') {
            return true;
        }
        line.push_back(c);
    }
}

void ServiceProcess::Stop() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopWait;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A program that answers SIGTERM by exiting with 3 gives 3; one ended by a signal gives -1.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
}

}  // namespace rs
