#pragma once
// Faults a test can put in the way of file writes, whoever runs the test.

#include <sys/resource.h>

#include <filesystem>

namespace vorn::test {

// Makes a folder refuse new files, deletions and renames while the guard
// lives: the immutable flag when running as root (permissions do not bind
// root), else a read-only mode. active() is false when neither works here;
// a test should then skip.
class RefusingFolder {
public:
    explicit RefusingFolder(std::filesystem::path folder);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;
    bool active() const { return active_; }

private:
    void Release();
    std::filesystem::path folder_;
    bool immutable_ = false;
    bool active_ = false;
};

// Limits the size of the files this process writes, so that a write past the
// limit fails part way as on a full disk (error 61).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// Counts the flushes to the disk (fsync of a file or a folder) this process
// makes while the counter lives; they still reach the disk.
class FlushCounter {
public:
    FlushCounter();
    ~FlushCounter();
    FlushCounter(const FlushCounter&) = delete;
    FlushCounter& operator=(const FlushCounter&) = delete;
    int count() const;
};

}  // namespace vorn::test
