#pragma once
// Reading and writing whole fixed-record files of the market database (price
// files, the name file, chart lists) through the FileSystem.
//
// - A missing file and an empty file both hold no records; a reader never
//   creates a file.
// - The record count is length / record length, the remainder dropped.
// - Counts and record numbers are 16-bit: a file of more than 32,767 records,
//   or a write past record 32,767, raises VbError 6 (overflow) instead of
//   wrapping.
// - Whole files and ranges are read in one read and decoded straight from the
//   buffer; a vector passed in is reused, so reading file after file into one
//   vector allocates nothing per record.
// - A whole rewrite goes through a temporary file and a rename: a failure
//   leaves the old file whole.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "platform/FileSystem.h"

namespace vorn {

// Raises VbError 6 when a record count or number does not fit 16 bits.
std::int16_t CheckRecordCount(std::int64_t count);

// A whole record file in one read; "" when the file (or its folder) is
// missing or the path is empty (the path of a code that cannot be a file
// name). A file of more than 32,767 records of `recordLength` bytes raises
// VbError 6 before anything is read.
std::string ReadFileOrEmpty(const FileSystem& fs, const std::string& path, int recordLength);

// The same into `bytes`, reusing its storage.
void ReadFileOrEmptyInto(const FileSystem& fs, const std::string& path, int recordLength,
                         std::string& bytes);

// The byte buffer the whole-file readers of this thread share: reading file
// after file costs neither an allocation nor a clearing of the buffer. Its
// content is only valid until the next read.
std::string& SharedReadBuffer();

// The longest file of at most 32,767 whole records (a part record over counts
// for nothing): longer files are refused before they are read.
std::int64_t MaxRecordFileLength(int recordLength);

// Writers refuse an empty path with VbError 64 (bad file name).
void RequireFilePath(const std::string& path);

template <class R>
struct RecordTraits;

template <>
struct RecordTraits<PriceRecord> {
    static constexpr int kLength = kPriceRecordLength;
    static void Decode(const char* p, PriceRecord& r) { DecodePriceRecord(p, r); }
    static void DecodeMany(const char* p, std::size_t n, PriceRecord* out) {
        DecodePriceRecords(p, n, out);
    }
    static void Encode(const PriceRecord& r, char* p) { EncodePriceRecord(r, p); }
};

template <>
struct RecordTraits<NameRecord> {
    static constexpr int kLength = kNameRecordLength;
    static void Decode(const char* p, NameRecord& r) { DecodeNameRecord(p, r); }
    static void DecodeMany(const char* p, std::size_t n, NameRecord* out) {
        DecodeNameRecords(p, n, out);
    }
    static void Encode(const NameRecord& r, char* p) { EncodeNameRecord(r, p); }
};

template <>
struct RecordTraits<ChartListRecord> {
    static constexpr int kLength = kChartListRecordLength;
    static void Decode(const char* p, ChartListRecord& r) { DecodeChartListRecord(p, r); }
    static void DecodeMany(const char* p, std::size_t n, ChartListRecord* out) {
        DecodeChartListRecords(p, n, out);
    }
    static void Encode(const ChartListRecord& r, char* p) { EncodeChartListRecord(r, p); }
};

// Decodes every whole record of `bytes` into `out` (resized to the count).
template <class R>
void DecodeRecords(std::string_view bytes, std::vector<R>& out) {
    constexpr int len = RecordTraits<R>::kLength;
    const std::size_t n = CheckRecordCount(static_cast<std::int64_t>(bytes.size() / len));
    out.resize(n);
    RecordTraits<R>::DecodeMany(bytes.data(), n, out.data());
}

template <class R>
std::string EncodeRecords(const std::vector<R>& recs) {
    constexpr int len = RecordTraits<R>::kLength;
    CheckRecordCount(static_cast<std::int64_t>(recs.size()));
    std::string bytes(recs.size() * len, ' ');
    char* p = bytes.data();
    for (const R& r : recs) {
        RecordTraits<R>::Encode(r, p);
        p += len;
    }
    return bytes;
}

// Number of records of a file; 0 when missing.
std::int16_t CountRecords(const FileSystem& fs, const std::string& path, int recordLength);

template <class R>
std::int16_t CountRecords(const FileSystem& fs, const std::string& path) {
    return CountRecords(fs, path, RecordTraits<R>::kLength);
}

// Every record of a file in one read (none when missing).
template <class R>
void ReadRecords(const FileSystem& fs, const std::string& path, std::vector<R>& out) {
    std::string& bytes = SharedReadBuffer();
    ReadFileOrEmptyInto(fs, path, RecordTraits<R>::kLength, bytes);
    DecodeRecords(bytes, out);
}

template <class R>
std::vector<R> ReadRecords(const FileSystem& fs, const std::string& path) {
    std::vector<R> out;
    ReadRecords(fs, path, out);
    return out;
}

// Records first .. first + count - 1 in one read; fewer at the end of the file.
std::string ReadRecordBytes(const FileSystem& fs, const std::string& path, int recordLength,
                            std::int32_t first, std::int32_t count);

template <class R>
void ReadRecordRange(const FileSystem& fs, const std::string& path, std::int32_t first,
                     std::int32_t count, std::vector<R>& out) {
    DecodeRecords(ReadRecordBytes(fs, path, RecordTraits<R>::kLength, first, count), out);
}

// Record n (from 1); false when the file holds no record n.
template <class R>
bool ReadRecord(const FileSystem& fs, const std::string& path, std::int32_t n, R& r) {
    constexpr int len = RecordTraits<R>::kLength;
    std::string bytes = ReadRecordBytes(fs, path, len, n, 1);
    if (bytes.size() < static_cast<std::size_t>(len)) return false;
    RecordTraits<R>::Decode(bytes.data(), r);
    return true;
}

// Writes record n at its offset; the file is created when missing and
// n = count + 1 extends it by one record.
void WriteRecordBytes(const FileSystem& fs, const std::string& path, int recordLength,
                      std::int32_t n, const char* bytes);

template <class R>
void WriteRecord(const FileSystem& fs, const std::string& path, std::int32_t n, const R& r) {
    char buf[RecordTraits<R>::kLength];
    RecordTraits<R>::Encode(r, buf);
    WriteRecordBytes(fs, path, RecordTraits<R>::kLength, n, buf);
}

// Writes the record as record count + 1 and returns its number.
template <class R>
std::int16_t AppendRecord(const FileSystem& fs, const std::string& path, const R& r) {
    std::int16_t n = CheckRecordCount(std::int64_t{CountRecords<R>(fs, path)} + 1);
    WriteRecord(fs, path, n, r);
    return n;
}

// Replaces the whole file with these records, atomically.
template <class R>
void RewriteRecords(const FileSystem& fs, const std::string& path, const std::vector<R>& recs) {
    RequireFilePath(path);
    std::string bytes = EncodeRecords(recs);
    fs.WriteAllAtomic(path, bytes);
}

}  // namespace vorn
