/*
 * Allows one running copy per configuration folder. TryAcquire opens or creates the lock file and
 * takes an exclusive flock on it, then keeps the descriptor in fd_ while the lock is held.
 * Release, which the destructor also runs, unlocks and closes the file.
 */
#include "platform/qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorn {

SingleInstanceLock::~SingleInstanceLock() {
    Release();
}

bool SingleInstanceLock::TryAcquire(const std::filesystem::path& folder) {
    if (Held()) return true;
    std::error_code ec;
    // Errors are ignored here; a folder that could not be made shows up as a failed open below.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // Not inherited by the outside programs the program starts.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // LOCK_NB makes a lock held by another process fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void SingleInstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace vorn
