/*
 * Holds the one process-wide watcher as an atomic function pointer, so installing and reading it
 * need no lock; each BeforeFileChange loads it and calls it only when one is set.
 */
#include "platform/FileChanges.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace vorn {

namespace {
std::atomic<FileChangeWatcher> watcher{nullptr};
}  // namespace

FileChangeWatcher SetFileChangeWatcher(FileChangeWatcher w) noexcept {
    return watcher.exchange(w);
}

bool FileChangesWatched() noexcept {
    return watcher.load(std::memory_order_relaxed) != nullptr;
}

void BeforeFileChange(FileChange what, const std::filesystem::path& path) {
    if (FileChangeWatcher w = watcher.load(std::memory_order_relaxed)) w(what, path);
}

void BeforeFileChange(FileChange what, int fd) {
    FileChangeWatcher w = watcher.load(std::memory_order_relaxed);
    if (!w) return;
    std::error_code ec;
    std::filesystem::path p =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    w(what, ec ? std::filesystem::path() : p);
}

}  // namespace vorn
