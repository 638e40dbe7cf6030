#pragma once
// Host files below the Windows-form layer: an owned file descriptor and the
// few operations every file of the program goes through (open, read whole,
// write whole, replace atomically). Failures throw VbError with the old error
// numbers.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vorn {

// An owned file descriptor: closed by the destructor, so no way out of a
// function (an exception included) leaves it open.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) noexcept : fd_(fd) {}
    ~FileHandle() { Reset(); }
    FileHandle(FileHandle&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& o) noexcept {
        if (this != &o) Reset(std::exchange(o.fd_, -1));
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes the descriptor held (a failure is not reported) and takes `fd`.
    void Reset(int fd = -1) noexcept;
    // Closes now; a failed close (a write the system could not finish) throws.
    // The handle is empty afterwards either way.
    void Close();

private:
    int fd_ = -1;
};

// True when the host path names a folder.
bool IsFolder(const std::filesystem::path& p);

// Throws the VbError of a system call on `p` that failed with errno `e`:
// 76 when a folder on the way to it is missing, else the number for `e`.
[[noreturn]] void ThrowErrno(int e, const std::filesystem::path& p);

// True when this process may not write the file by its mode: the owner's
// write bit for the owner and for root (who could write it anyway, but a
// file made read-only is kept), else the system's own access check.
bool IsReadOnlyFile(const std::filesystem::path& p, const struct stat& st);

// Opens a normal file (O_RDONLY, O_WRONLY or O_RDWR with O_CREAT, O_TRUNC or
// O_APPEND). Never blocks: a FIFO or device is refused with 75, as is a
// folder; an existing file that is read-only (IsReadOnlyFile) refuses writing
// with 70 and is left untouched (O_TRUNC applies only after that check).
// `st`, when given, receives the open file's status.
FileHandle OpenFile(const std::filesystem::path& p, int flags, mode_t createMode = 0644,
                    struct stat* st = nullptr);
// The same for a file that is there already (O_CREAT is left out): nothing
// when the system cannot open it (the caller then takes the path OpenFile's
// way, which reports why); OpenFile's errors when it opens but may not be
// used as asked.
std::optional<FileHandle> TryOpenExisting(const char* p, int flags, struct stat* st = nullptr);

// Reads `length` bytes from `offset` into `out` (fewer at the end of the
// file), reusing out's storage.
void ReadAt(const FileHandle& f, std::int64_t offset, std::int64_t length, std::string& out);
// Writes all bytes at the current position.
void WriteFully(const FileHandle& f, std::string_view bytes);

// Flushes a file's data, or a folder's entries, to the disk.
void SyncFile(const FileHandle& f);
void SyncFolder(const std::filesystem::path& folder);

// The file a path names, with symbolic links followed (the path itself when
// it is not a link; a link to a missing file gives that file's path).
std::filesystem::path FollowLinks(const std::filesystem::path& p);

// Replaces `target` (after FollowLinks) by `bytes` through a temporary file
// beside it, named ".<name>.vorntmp-XXXXXX", and a rename: a failure leaves the old
// file whole. The temporary file keeps the permissions of the file it
// replaces (a new file gets `createMode`). A read-only target is refused
// with 70, a target that is not a normal file with 75. With `sync` the
// temporary file is flushed before the rename and the folder after it;
// without, its writing to the disk only starts and the caller flushes both
// later (RewriteBatch). With `sync` but not `syncFolder` the folder is not
// flushed: the rename reaches the disk in its own time. Returns the path
// replaced.
std::filesystem::path ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                                  bool sync = true, mode_t createMode = 0644,
                                  bool syncFolder = true);

}  // namespace vorn
