/*
 * Guards that make file writes fail for a test and undo it when destroyed. RefusingFolder closes a
 * folder to new entries, by the inode immutable flag for root and by owner read and search
 * permission otherwise, and checks it really does by creating a probe file. FileSizeLimit lowers
 * the process's soft file-size limit and ignores SIGXFSZ, so a write past the limit fails with an
 * error instead of ending the process. Each destructor restores what its constructor changed.
 */
#include "support/Faults.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace vorn::test {

namespace fs = std::filesystem;

namespace {

bool SetImmutable(const fs::path& folder, bool on) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the folder's other attribute flags are read first and
        // kept.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool CanCreateIn(const fs::path& folder) {
    fs::path probe = folder / "refusal-probe";
    // The guard is tested by an actual create: success means the fault is not in force here, and
    // the probe is removed again.
    bool created = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    if (created) fs::remove(probe, ec);
    return created;
}

}  // namespace

RefusingFolder::RefusingFolder(fs::path folder) : folder_(std::move(folder)) {
    if (::geteuid() == 0) {
        immutable_ = SetImmutable(folder_, true);
    } else {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec, ec);
    }
    active_ = !CanCreateIn(folder_);
    if (!active_) Release();
}

RefusingFolder::~RefusingFolder() {
    Release();
}

void RefusingFolder::Release() {
    if (immutable_) {
        SetImmutable(folder_, false);
        immutable_ = false;
    }
    std::error_code ec;
    // Release always ends by giving the owner full permissions, also on the immutable route.
    fs::permissions(folder_, fs::perms::owner_all, ec);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
}

}  // namespace vorn::test
