#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Errors.h"

namespace vorn {

namespace {
[[noreturn]] void Fail(int e) { throw VbError(ErrorFromErrno(e)); }
}  // namespace

RecordFile::RecordFile(const FileSystem& fs, const std::string& winPath, int recordLength,
                       Mode mode)
    : recLen_(recordLength), path_(winPath) {
    if (recordLength <= 0) throw VbError(err::BadRecordLength);
    auto host = fs.Resolve(winPath);
    int flags = O_CLOEXEC;
    switch (mode) {
        case Mode::ReadOnly: flags |= O_RDONLY; break;
        case Mode::ReadWrite: flags |= O_RDWR; break;
        case Mode::ReadWriteCreate: flags |= O_RDWR | O_CREAT; break;
    }
    fd_ = ::open(host.c_str(), flags, 0644);
    if (fd_ < 0) {
        int e = errno;
        struct stat st;
        bool parentMissing = e == ENOENT && ::stat(host.parent_path().c_str(), &st) != 0;
        throw VbError(ErrorFromErrno(e, parentMissing));
    }
    struct stat st;
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw VbError(err::PathFileAccessError);
    }
}

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), recLen_(o.recLen_), path_(std::move(o.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
        Close();
        fd_ = std::exchange(o.fd_, -1);
        recLen_ = o.recLen_;
        path_ = std::move(o.path_);
    }
    return *this;
}

std::int64_t RecordFile::Length() const {
    if (fd_ < 0) throw VbError(err::BadFileNameOrNumber);
    struct stat st;
    if (::fstat(fd_, &st) != 0) Fail(errno);
    return st.st_size;
}

std::int32_t RecordFile::Count() const {
    std::int64_t n = Length() / recLen_;
    return n > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(n);
}

std::string RecordFile::ReadRange(std::int32_t first, std::int32_t count) const {
    if (fd_ < 0) throw VbError(err::BadFileNameOrNumber);
    if (first < 1) throw VbError(err::BadRecordNumber);
    if (count <= 0) return {};
    std::int64_t offset = static_cast<std::int64_t>(first - 1) * recLen_;
    std::int64_t length = static_cast<std::int64_t>(count) * recLen_;
    std::string out(static_cast<size_t>(length), '\0');
    std::int64_t got = 0;
    while (got < length) {
        ssize_t n = ::pread(fd_, out.data() + got, static_cast<size_t>(length - got), offset + got);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) break;
        got += n;
    }
    out.resize(static_cast<size_t>(got - got % recLen_));
    return out;
}

std::string RecordFile::ReadAllRecords() const { return ReadRange(1, Count()); }

void RecordFile::Read(std::int32_t n, char* buf) const {
    if (fd_ < 0) throw VbError(err::BadFileNameOrNumber);
    if (n < 1) throw VbError(err::BadRecordNumber);
    std::int64_t offset = static_cast<std::int64_t>(n - 1) * recLen_;
    std::int64_t got = 0;
    while (got < recLen_) {
        ssize_t r = ::pread(fd_, buf + got, static_cast<size_t>(recLen_ - got), offset + got);
        if (r < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (r == 0) break;
        got += r;
    }
    // Past the end the old runtime gave an empty record.
    std::memset(buf + got, 0, static_cast<size_t>(recLen_ - got));
}

std::string RecordFile::Read(std::int32_t n) const {
    std::string out(static_cast<size_t>(recLen_), '\0');
    Read(n, out.data());
    return out;
}

void RecordFile::Write(std::int32_t n, const char* buf) {
    if (fd_ < 0) throw VbError(err::BadFileNameOrNumber);
    if (n < 1) throw VbError(err::BadRecordNumber);
    std::int64_t offset = static_cast<std::int64_t>(n - 1) * recLen_;
    std::int64_t done = 0;
    while (done < recLen_) {
        ssize_t w = ::pwrite(fd_, buf + done, static_cast<size_t>(recLen_ - done), offset + done);
        if (w < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        done += w;
    }
}

void RecordFile::Truncate(std::int32_t count) {
    if (fd_ < 0) throw VbError(err::BadFileNameOrNumber);
    if (::ftruncate(fd_, static_cast<off_t>(count) * recLen_) != 0) Fail(errno);
}

void RecordFile::Flush() {
    // Writes go straight to the file; nothing is buffered here.
}

void RecordFile::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace vorn
