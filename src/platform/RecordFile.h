#pragma once
// Fixed-length record files: records addressed from 1, count = length /
// record length (remainder dropped), numbers little-endian and packed with no
// padding. Field helpers below serialise byte by byte, never through a
// struct's memory layout.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/FileHandle.h"
#include "platform/FileSystem.h"

namespace vorn {

// Highest record number or count a 16-bit field can hold.
inline constexpr std::int32_t kMaxRecords16 = 32767;

class RecordFile {
public:
    enum class Mode {
        ReadOnly,        // a lookup: a missing file throws 53 (callers test first)
        ReadWrite,       // update an existing file: a missing file throws 53
        ReadWriteCreate  // create an empty file when missing
    };
    // Only normal files open (75 otherwise, at once: a FIFO is not waited
    // for); a read-only file refuses the writing modes with 70.

    RecordFile(const FileSystem& fs, const std::string& winPath, int recordLength, Mode mode);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    int recordLength() const { return recLen_; }
    std::int64_t Length() const;
    // length / record length, remainder dropped.
    std::int32_t Count() const;
    // The count when the file was opened, without asking the system again:
    // for a reader or writer that counts once, right after opening.
    std::int32_t OpenedCount() const;

    // Record n (from 1) into buf (recordLength bytes). Reading past the end
    // gives a zero-filled record, as the old runtime did.
    void Read(std::int32_t n, char* buf) const;
    std::string Read(std::int32_t n) const;
    // Records first..first+count-1 in one read (fewer at the end of file).
    std::string ReadRange(std::int32_t first, std::int32_t count) const;
    // Every whole record in one read.
    std::string ReadAllRecords() const;

    // Writes record n at its offset; n = Count() + 1 appends.
    void Write(std::int32_t n, const char* buf);
    void Write(std::int32_t n, std::string_view rec) { Write(n, rec.data()); }
    // Shortens or extends the file to `count` records.
    void Truncate(std::int32_t count);
    void Flush();
    void Close();

private:
    FileHandle file_;
    int recLen_ = 0;
    std::int64_t openedLength_ = 0;
};

// Little-endian field access on a record buffer.
namespace rec {
inline std::int16_t GetI16(const char* p, int off) {
    auto b = reinterpret_cast<const unsigned char*>(p + off);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}
inline std::int32_t GetI32(const char* p, int off) {
    auto b = reinterpret_cast<const unsigned char*>(p + off);
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}
inline float GetF32(const char* p, int off) {
    std::uint32_t u = static_cast<std::uint32_t>(GetI32(p, off));
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
inline std::string GetText(const char* p, int off, int width) {
    return std::string(p + off, width);
}

inline void PutI16(char* p, int off, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    p[off] = static_cast<char>(u & 0xff);
    p[off + 1] = static_cast<char>(u >> 8);
}
inline void PutI32(char* p, int off, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[off + i] = static_cast<char>((u >> (8 * i)) & 0xff);
}
inline void PutF32(char* p, int off, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    PutI32(p, off, static_cast<std::int32_t>(u));
}
// Left-aligned, blank-filled, cut to the width.
inline void PutText(char* p, int off, int width, std::string_view s) {
    int n = static_cast<int>(s.size()) < width ? static_cast<int>(s.size()) : width;
    std::memcpy(p + off, s.data(), n);
    std::memset(p + off + n, ' ', width - n);
}
}  // namespace rec

}  // namespace vorn
