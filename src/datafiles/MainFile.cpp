/*
 * Decodes the fields used from whole-market main file records, finds a code among them, and reads
 * volume codes from the WMDef list text. A lookup reads the whole file once, then scans its
 * 61-byte records in order and compares the code at offset 22 by one of three rules.
 */
#include "datafiles/MainFile.h"

#include <vector>

#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {
constexpr int kCodeOffset = 22;
constexpr int kPriceCodeOffset = 54;
constexpr int kVolumeCodeOffset = 56;

bool Matches(std::string_view stored, std::string_view wanted, MainFileMatch how) {
    switch (how) {
        case MainFileMatch::WholeCode:
            // Only WholeCode trims the stored code; wanted is already trimmed and upper-cased by
            // FindMainFileRecord.
            return UCase(Trim(stored)) == wanted;
        case MainFileMatch::First2:
            return UCase(Left(stored, 2)) == Left(wanted, 2);
        case MainFileMatch::First3:
            return UCase(Left(stored, 3)) == Left(wanted, 3);
    }
    return false;
}
}  // namespace

void DecodeMainFileRecord(const char* p, MainFileRecord& r) {
    r.Code.assign(p + kCodeOffset, 6);
    r.PriceCode.assign(p + kPriceCodeOffset, 2);
    r.VolumeCode.assign(p + kVolumeCodeOffset, 2);
}

std::int16_t PowerCodeValue(std::string_view powerCode) {
    return CInt(Val(powerCode));
}

std::optional<MainFileRecord> FindMainFileRecord(std::string_view bytes, std::string_view code,
                                                 MainFileMatch how) {
    const std::string wanted = UCase(Trim(code));
    // Integer division drops a partial last record: 130 bytes hold two records, and the last 8
    // bytes are never read.
    const std::size_t count = bytes.size() / kMainFileRecordLength;
    for (std::size_t i = 0; i < count; ++i) {
        const char* p = bytes.data() + i * kMainFileRecordLength;
        if (!Matches(std::string_view(p + kCodeOffset, 6), wanted, how)) continue;
        MainFileRecord r;
        DecodeMainFileRecord(p, r);
        return r;
    }
    return std::nullopt;
}

std::string ReadMainFile(const FileSystem& fs, const std::string& path) {
    if (path.empty() || !fs.FileExists(path)) return {};
    return fs.ReadAll(path);
}

std::optional<MainFileRecord> SearchMainFile(const FileSystem& fs, const std::string& path,
                                             std::string_view code, MainFileMatch how) {
    return FindMainFileRecord(ReadMainFile(fs, path), code, how);
}

std::optional<WMDefRecord> WMDefRecordOf(std::string_view text, int record) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : text) {
        // Commas and LF both end a field and CR is dropped, so "1,0,3\r\n2,0,4" gives six fields.
        if (c == ',' || c == '\n') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    // A trailing field is kept only when it is not blank, so a final line end adds no empty field.
    if (!Trim(field).empty()) fields.push_back(field);
    // Record r takes fields 3r-3 and 3r-1 (counted from 0) and skips the middle one: record 2
    // reads fields 3 and 5 and needs at least six fields.
    const std::size_t last = static_cast<std::size_t>(record) * 3;
    if (record < 1 || last > fields.size()) return std::nullopt;
    return WMDefRecord{CInt(Val(fields[last - 3])), CInt(Val(fields[last - 1]))};
}

}  // namespace vorn
