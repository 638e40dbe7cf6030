/*
 * Host file access built on POSIX calls. It opens files with checks that refuse anything but
 * normal files and refuse writes to read-only files, reads at an offset, writes in full, flushes
 * to disk, follows symbolic links and replaces a file atomically. Every change to the disk is
 * first announced through BeforeFileChange with its kind. Failed calls become VbError through
 * ErrorFromErrno. Because FileHandle and TempFile release their descriptor or temporary name in
 * their destructors, a throw partway through ReplaceFile leaves no open descriptor and no
 * temporary file behind.
 */
#include "platform/FileHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/Errors.h"
#include "platform/FileChanges.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Unlike ThrowErrno, this does not look at the path's parent folder, so ENOENT is never reported
// as a missing folder.
[[noreturn]] void Fail(int e) {
    throw VbError(ErrorFromErrno(e));
}

// The error of a failed open: as ThrowErrno, but 75 when the name is there
// and is no normal file (a FIFO without a reader).
[[noreturn]] void FailOpen(int e, const fs::path& p) {
    // The stat runs only after the open has failed. ENOENT is skipped because there is nothing to
    // look at.
    struct stat st;
    if (e != ENOENT && ::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw VbError(err::PathFileAccessError);
    ThrowErrno(e, p);
}

// Removes a temporary file unless the work that made it succeeded.
class TempFile {
public:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    // After Keep the path is empty and nothing is unlinked. Copying is deleted so that only one
    // guard can unlink the name.
    ~TempFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const char* c_str() const { return path_.c_str(); }
    void Keep() { path_.clear(); }

private:
    std::string path_;
};

}  // namespace

bool IsFolder(const fs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void ThrowErrno(int e, const fs::path& p) {
    // For example, "/data/x/f.txt" with no "/data/x" gives parentMissing true. A bare "f.txt" has
    // an empty parent and gives false.
    bool parentMissing = e == ENOENT && !p.parent_path().empty() && !IsFolder(p.parent_path());
    throw VbError(ErrorFromErrno(e, parentMissing));
}

// Errors from close are ignored here, so the destructor and the move assignment cannot throw.
void FileHandle::Reset(int fd) noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

void FileHandle::Close() {
    if (fd_ < 0) return;
    // The descriptor is taken out before closing, so the handle is empty even when Fail throws.
    // EINTR is not reported.
    int rc = ::close(std::exchange(fd_, -1));
    if (rc != 0 && errno != EINTR) Fail(errno);
}

namespace {

bool ReadOnlyFile(const char* p, const struct stat& st) {
    // The program never changes its user: asked once, not for every file opened.
    static const uid_t me = ::geteuid();
    // For root or the owner only the owner's write bit decides. For anyone else faccessat with
    // AT_EACCESS checks using the effective ids.
    if (me == 0 || me == st.st_uid) return (st.st_mode & S_IWUSR) == 0;
    return ::faccessat(AT_FDCWD, p, W_OK, AT_EACCESS) != 0;
}

}  // namespace

bool IsReadOnlyFile(const fs::path& p, const struct stat& st) { return ReadOnlyFile(p.c_str(), st); }

namespace {

// The checks of OpenFile on a file just opened.
FileHandle CheckOpened(FileHandle f, const char* p, int flags, struct stat* stOut) {
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    const bool truncate = (flags & O_TRUNC) != 0;
    struct stat st;
    if (::fstat(f.get(), &st) != 0) Fail(errno);
    // The open used O_NONBLOCK, so a FIFO or device opens without waiting and is rejected here.
    if (!S_ISREG(st.st_mode)) throw VbError(err::PathFileAccessError);
    if (writing && ReadOnlyFile(p, st)) throw VbError(err::PermissionDenied);
    // OpenFlags strips O_TRUNC, so truncation happens only after the read-only check. An already
    // empty file is not touched and raises no Truncate notice.
    if (truncate && st.st_size != 0) {
        BeforeFileChange(FileChange::Truncate, fs::path(p));
        if (::ftruncate(f.get(), 0) != 0) Fail(errno);
        st.st_size = 0;
    }
    if (stOut) *stOut = st;
    return f;
}

// O_NOCTTY stops a terminal from becoming the controlling terminal. O_CLOEXEC keeps the descriptor
// out of child processes.
int OpenFlags(int flags) { return (flags & ~O_TRUNC) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY; }

}  // namespace

FileHandle OpenFile(const fs::path& p, int flags, mode_t createMode, struct stat* stOut) {
    // A Create notice is sent only when watching is on and the stat shows the file is not there
    // yet.
    if ((flags & O_CREAT) && FileChangesWatched()) {
        struct stat before;
        if (::stat(p.c_str(), &before) != 0) BeforeFileChange(FileChange::Create, p);
    }
    FileHandle f(::open(p.c_str(), OpenFlags(flags), createMode));
    if (!f.IsOpen()) FailOpen(errno, p);
    return CheckOpened(std::move(f), p.c_str(), flags, stOut);
}

std::optional<FileHandle> TryOpenExisting(const char* p, int flags, struct stat* stOut) {
    // With O_CREAT removed, a missing file gives nullopt instead of being created. Any failed open
    // gives nullopt, whatever the errno.
    FileHandle f(::open(p, OpenFlags(flags & ~O_CREAT)));
    if (!f.IsOpen()) return std::nullopt;
    return CheckOpened(std::move(f), p, flags, stOut);
}

void ReadAt(const FileHandle& f, std::int64_t offset, std::int64_t length, std::string& out) {
    int error = 0;
    // Straight into the string's storage, which is not filled first.
    auto readInto = [&](char* buf, size_t size) -> size_t {
        size_t got = 0;
        while (got < size) {
            // pread can return fewer bytes than asked, so the loop continues from offset + got.
            // For example, 4096 asked and 1000 returned reads the next 3096 at offset + 1000.
            const ssize_t n =
                ::pread(f.get(), buf + got, size - got, offset + static_cast<std::int64_t>(got));
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;  // thrown below: the string's writer may not throw
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        return got;
    };
#if defined(__cpp_lib_string_resize_and_overwrite)
    // The string ends up with exactly the byte count read, so a read stopped by end of file or by
    // an error shortens it.
    out.resize_and_overwrite(static_cast<size_t>(length), readInto);
#else
    // Without resize_and_overwrite the string is zero-filled first and then cut to the count read.
    out.resize(static_cast<size_t>(length));
    out.resize(readInto(out.data(), out.size()));
#endif
    if (error != 0) Fail(error);
}

void WriteFully(const FileHandle& f, std::string_view bytes) {
    // An empty write makes no change and sends no Write notice.
    if (!bytes.empty()) BeforeFileChange(FileChange::Write, f.get());
    size_t done = 0;
    while (done < bytes.size()) {
        // A partial write is resumed from the first unwritten byte.
        ssize_t n = ::write(f.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        done += static_cast<size_t>(n);
    }
}

void SyncFile(const FileHandle& f) {
    BeforeFileChange(FileChange::Flush, f.get());
    if (::fsync(f.get()) != 0) Fail(errno);
}

void SyncFolder(const fs::path& folder) {
    BeforeFileChange(FileChange::Flush, folder);
    FileHandle d(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!d.IsOpen()) Fail(errno);
    // Some file systems cannot flush a folder; their entries are then as safe
    // as they get.
    if (::fsync(d.get()) != 0 && errno != EINVAL && errno != ENOTSUP) Fail(errno);
}

fs::path FollowLinks(const fs::path& start) {
    fs::path p = start;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        // The buffer is one byte larger than lstat's size, or 256 when the size is reported as 0.
        // Filling it completely means the link was longer than expected.
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
        if (n < 0) Fail(errno);
        if (static_cast<size_t>(n) >= buf.size()) throw VbError(err::PathFileAccessError);
        fs::path to(std::string(buf.data(), static_cast<size_t>(n)));
        // A relative link target is taken from the link's own folder, as the system does.
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    Fail(ELOOP);
}

fs::path ReplaceFile(const fs::path& path, std::string_view bytes, bool sync, mode_t createMode,
                     bool syncFolder) {
    const fs::path target = FollowLinks(path);
    const fs::path folder = target.parent_path();
    if (!IsFolder(folder)) throw VbError(err::PathNotFound);
    mode_t mode = createMode;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) throw VbError(err::PathFileAccessError);
        if (IsReadOnlyFile(target, st)) throw VbError(err::PermissionDenied);
        // Only the permission bits of the existing file are carried over to its replacement.
        mode = st.st_mode & 07777;
    }

    // The temporary file sits in the target's folder, so the rename stays on one file system. For
    // example, "/d/a.txt" gives "/d/.a.txt.vorntmp-XXXXXX".
    std::string tmpl = (folder / ("." + target.filename().string() + ".vorntmp-XXXXXX")).string();
    BeforeFileChange(FileChange::Create, tmpl);
    // mkostemp writes the chosen characters into tmpl in place, so the TempFile guard receives the
    // real name.
    FileHandle f(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (!f.IsOpen()) FailOpen(errno, target);
    TempFile tmp(tmpl);
    // mkostemp creates the file as 0600, so the intended mode is set explicitly.
    if (::fchmod(f.get(), mode) != 0) Fail(errno);
    WriteFully(f, bytes);
    if (sync)
        SyncFile(f);
    else  // written out from now on, so that the later flush waits less
        ::sync_file_range(f.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    // Closing before the rename lets a failed close throw while the old file is still whole.
    f.Close();
    BeforeFileChange(FileChange::Rename, target);
    if (::rename(tmp.c_str(), target.c_str()) != 0) FailOpen(errno, target);
    tmp.Keep();
    // Flushing the folder makes the rename itself durable.
    if (sync && syncFolder) SyncFolder(folder);
    return target;
}

}  // namespace vorn
