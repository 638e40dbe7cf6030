#pragma once
// The single-instance lock: a lock file in the configuration folder, held
// with flock for the life of the program. A second holder is refused.

#include <filesystem>

#include "platform/MountTable.h"

namespace vorn {

class SingleInstanceLock {
public:
    static constexpr const char* kFileName = "vorn.lock";

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock in `folder` (created when missing). False when another
    // copy holds it or the lock file cannot be made.
    bool TryAcquire(const std::filesystem::path& folder);
    // The lock of this user: in the configuration folder.
    bool TryAcquire(const MountTable& mounts) { return TryAcquire(mounts.ConfigFolder()); }

    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

}  // namespace vorn
