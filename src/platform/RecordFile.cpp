/*
 * Opens a fixed-length record file by its Windows path and reads and writes it with positioned
 * calls, so no file offset is shared between calls. Every operation first checks that the handle
 * is open (BadFileNameOrNumber otherwise). Record n starts at byte offset (n - 1) * recordLength.
 * The length seen at opening is kept for OpenedCount, while Length and Count ask fstat each time.
 * Writes and truncation call BeforeFileChange before touching the file.
 */
#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileChanges.h"
#include "platform/FileHandle.h"
#include "platform/OpenForReading.h"

namespace vorn {

namespace {
// Turns an errno into the matching VbError and throws it; the loops below retry EINTR themselves
// before getting here.
[[noreturn]] void Fail(int e) { throw VbError(ErrorFromErrno(e)); }
}  // namespace

RecordFile::RecordFile(const FileSystem& fs, const std::string& winPath, int recordLength,
                       Mode mode)
    : recLen_(recordLength) {
    // Checked first because every count and offset divides or multiplies by the record length.
    if (recordLength <= 0) throw VbError(err::BadRecordLength);
    // ReadWrite opens only an existing file; ReadWriteCreate adds O_CREAT so a missing file is
    // made empty.
    int flags = O_RDWR;
    if (mode == Mode::ReadOnly) flags = O_RDONLY;
    if (mode == Mode::ReadWriteCreate) flags |= O_CREAT;
    struct stat st;
    file_ = OpenByWinPath(fs, winPath, flags, &st);
    // Kept from the stat filled while opening, so OpenedCount needs no further system call.
    openedLength_ = st.st_size;
}

RecordFile::~RecordFile() = default;
RecordFile::RecordFile(RecordFile&&) noexcept = default;
RecordFile& RecordFile::operator=(RecordFile&&) noexcept = default;

std::int64_t RecordFile::Length() const {
    if (!file_.IsOpen()) throw VbError(err::BadFileNameOrNumber);
    struct stat st;
    if (::fstat(file_.get(), &st) != 0) Fail(errno);
    return st.st_size;
}

std::int32_t RecordFile::Count() const {
    std::int64_t n = Length() / recLen_;
    // Clamped, so a huge file with length-1 records reports INT32_MAX instead of a wrapped count.
    return n > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(n);
}

std::int32_t RecordFile::OpenedCount() const {
    const std::int64_t n = openedLength_ / recLen_;
    return n > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(n);
}

std::string RecordFile::ReadRange(std::int32_t first, std::int32_t count) const {
    if (!file_.IsOpen()) throw VbError(err::BadFileNameOrNumber);
    if (first < 1) throw VbError(err::BadRecordNumber);
    if (count <= 0) return {};
    std::string out;
    ReadAt(file_, static_cast<std::int64_t>(first - 1) * recLen_,
           static_cast<std::int64_t>(count) * recLen_, out);
    // Drops a trailing partial record: with record length 10, a read that stops 25 bytes in keeps
    // 20 bytes, two records.
    out.resize(out.size() - out.size() % static_cast<size_t>(recLen_));
    return out;
}

std::string RecordFile::ReadAllRecords() const { return ReadRange(1, Count()); }

void RecordFile::Read(std::int32_t n, char* buf) const {
    if (!file_.IsOpen()) throw VbError(err::BadFileNameOrNumber);
    if (n < 1) throw VbError(err::BadRecordNumber);
    // Widened to 64 bits before multiplying, so a large record number times the length cannot
    // overflow int.
    std::int64_t offset = static_cast<std::int64_t>(n - 1) * recLen_;
    std::int64_t got = 0;
    while (got < recLen_) {
        ssize_t r =
            ::pread(file_.get(), buf + got, static_cast<size_t>(recLen_ - got), offset + got);
        if (r < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        // A zero read means end of file; whatever is left of the record is zero-filled below.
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
    if (!file_.IsOpen()) throw VbError(err::BadFileNameOrNumber);
    if (n < 1) throw VbError(err::BadRecordNumber);
    BeforeFileChange(FileChange::Write, file_.get());
    std::int64_t offset = static_cast<std::int64_t>(n - 1) * recLen_;
    std::int64_t done = 0;
    while (done < recLen_) {
        ssize_t w =
            ::pwrite(file_.get(), buf + done, static_cast<size_t>(recLen_ - done), offset + done);
        if (w < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        done += w;
    }
}

void RecordFile::Truncate(std::int32_t count) {
    if (!file_.IsOpen()) throw VbError(err::BadFileNameOrNumber);
    BeforeFileChange(FileChange::Truncate, file_.get());
    // A count of 0 empties the file; a count above Count() extends it, and the added bytes read as
    // zeros.
    if (::ftruncate(file_.get(), static_cast<off_t>(count) * recLen_) != 0) Fail(errno);
}

void RecordFile::Flush() {
    // Writes go straight to the file; nothing is buffered here.
}

void RecordFile::Close() {
    file_.Close();
}

}  // namespace vorn
