#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace test_support {

// Makes a file or folder unwritable while it lives, for root too: root ignores permission bits,
// so there it sets the immutable flag, which also forbids renaming the path or adding to a folder.
// ok() is false where that cannot be done.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path) : path_(std::move(path)) {
        std::error_code ec;
        permissions_ = std::filesystem::status(path_, ec).permissions();
        ok_ = geteuid() == 0 ? SetImmutable(true) : ClearWriteBits();
    }
    ~Unwritable() {
        if (ok_) {
            if (geteuid() == 0) {
                SetImmutable(false);
            } else {
                std::error_code ec;
                std::filesystem::permissions(path_, permissions_, ec);
            }
        }
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool ok() const { return ok_; }
    // Whether renaming the path is refused too (only the immutable flag does that).
    static bool RefusesRenames() { return geteuid() == 0; }

private:
    bool ClearWriteBits() {
        std::error_code ec;
        std::filesystem::permissions(path_,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove, ec);
        return !ec;
    }
    bool SetImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    std::filesystem::path path_;
    std::filesystem::perms permissions_ = std::filesystem::perms::none;
    bool ok_ = false;
};

}  // namespace test_support
