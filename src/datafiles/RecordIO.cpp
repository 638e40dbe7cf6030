/*
 * Implements the shared record-file readers and writers: a missing file or folder reads as empty,
 * counts are capped at 16 bits, and whole-file reads are bounded by MaxRecordFileLength. The
 * readers catch only the not-found errors and rethrow every other VbError.
 */
#include "datafiles/RecordIO.h"

#include "platform/Errors.h"
#include "platform/RecordFile.h"

namespace vorn {

namespace {

bool IsMissing(const VbError& e) {
    return e.number() == err::FileNotFound || e.number() == err::PathNotFound;
}

}  // namespace

std::int64_t MaxRecordFileLength(int recordLength) {
    // With 50-byte records, (32,767 + 1) * 50 - 1 = 1,638,399 bytes, the longest length whose
    // whole-record count still fits.
    return (std::int64_t{kMaxRecords16} + 1) * recordLength - 1;
}

std::int16_t CheckRecordCount(std::int64_t count) {
    // Only the upper bound is checked here; WriteRecordBytes refuses n < 1 before it calls this.
    if (count > kMaxRecords16) throw VbError(err::Overflow);
    return static_cast<std::int16_t>(count);
}

void RequireFilePath(const std::string& path) {
    if (path.empty()) throw VbError(err::BadFileName);
}

std::string ReadFileOrEmpty(const FileSystem& fs, const std::string& path, int recordLength) {
    std::string bytes;
    ReadFileOrEmptyInto(fs, path, recordLength, bytes);
    return bytes;
}

std::string& SharedReadBuffer() {
    thread_local std::string buffer;
    return buffer;
}

void ReadFileOrEmptyInto(const FileSystem& fs, const std::string& path, int recordLength,
                         std::string& bytes) {
    if (path.empty()) {
        bytes.clear();
        return;
    }
    try {
        // The length cap makes an over-long file fail before it is read; on any error the buffer
        // is cleared, so a reused buffer never keeps the previous file's bytes.
        fs.ReadAllInto(path, bytes, MaxRecordFileLength(recordLength));
    } catch (const VbError& e) {
        bytes.clear();
        if (IsMissing(e)) return;
        throw;
    }
}

std::int16_t CountRecords(const FileSystem& fs, const std::string& path, int recordLength) {
    if (path.empty()) return 0;
    std::int64_t length = 0;
    try {
        length = fs.FileLength(path);
    } catch (const VbError& e) {
        if (IsMissing(e)) return 0;
        throw;
    }
    return CheckRecordCount(length / recordLength);
}

std::string ReadRecordBytes(const FileSystem& fs, const std::string& path, int recordLength,
                            std::int32_t first, std::int32_t count) {
    if (path.empty() || first < 1 || count < 1) return {};
    std::string bytes;
    try {
        // Record first starts at (first - 1) * recordLength, computed in 64 bits: record 3 of
        // 96-byte records starts at byte 192.
        bytes = fs.ReadRange(path, std::int64_t{first - 1} * recordLength,
                             std::int64_t{count} * recordLength);
    } catch (const VbError& e) {
        if (IsMissing(e)) return {};
        throw;
    }
    // Only whole records count.
    bytes.resize(bytes.size() / recordLength * recordLength);
    return bytes;
}

void WriteRecordBytes(const FileSystem& fs, const std::string& path, int recordLength,
                      std::int32_t n, const char* bytes) {
    RequireFilePath(path);
    if (n < 1) throw VbError(err::BadRecordNumber);
    // Checked before the file is opened, so a number past 32,767 throws without creating the file.
    CheckRecordCount(n);
    RecordFile file(fs, path, recordLength, RecordFile::Mode::ReadWriteCreate);
    file.Write(n, bytes);
    file.Close();
}

}  // namespace vorn
