#pragma once

#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace rs {

// A helper program the game runs beside itself: started with its arguments, its first line of
// output awaited for a bounded time, and ended (SIGTERM, then SIGKILL) when the owner goes. The
// program is also ended when the game dies, so none outlives it.
class ServiceProcess {
public:
    ServiceProcess() = default;
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;
    ~ServiceProcess() { Stop(); }

    // False with the reason in error when the program cannot start or says nothing in time (it is
    // then ended); the first line, without its end, otherwise.
    bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
               std::chrono::milliseconds wait, std::string& firstLine, std::string& error);
    void Stop();
    bool Running() const { return pid_ > 0; }
    // How the last stopped program ended: its exit code, or -1 when it was killed or never ran.
    int exitCode() const { return exitCode_; }

private:
    bool ReadFirstLine(int fd, std::chrono::milliseconds wait, std::string& line, std::string& error) const;

    pid_t pid_ = -1;
    int exitCode_ = -1;
};

}  // namespace rs
