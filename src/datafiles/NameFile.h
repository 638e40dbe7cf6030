#pragma once
// The name file "Names.dat" of a data folder: one 96-byte NameRecord per
// security. A security's record number is its identity in the chart lists, so
// a rewrite that moves or drops records is to be followed by CheckSubLists.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datafiles/RecordIO.h"
#include "platform/RecordFile.h"

namespace vorn {

struct Context;

inline const char* const kNameFileName = "Names.dat";
inline const char* const kNameBackupName = "names.bak";
// Where the six-character code stands in a stored name record.
inline constexpr int kNameCodeOffset = 2;
inline constexpr int kNameCodeWidth = 6;
// Where fields stand in a stored name record (text fields with their widths).
namespace namefield {
inline constexpr int Flag = 0, Code = 2, RecType = 8, Name = 10, Details = 45;
inline constexpr int Base = 60, Top = 64, PFInc = 68, Reserved = 72;
inline constexpr int PctAbove = 76, PctBelow = 78, BollAbove = 80, BollBelow = 82;
inline constexpr int Category = 84, Id = 86, IndClass = 87, Spare = 90;
inline constexpr int CodeWidth = 6, NameWidth = 35, DetailsWidth = 15;
inline constexpr int IdWidth = 1, IndClassWidth = 3, SpareWidth = 6;
}  // namespace namefield

// The record type of a stored name record.
inline RecordType RecordTypeAt(const char* nameRecord) {
    return RecordTypeOf(rec::GetI16(nameRecord, namefield::RecType));
}

// The folder (ending in "\") followed by "Names.dat".
std::string NameFilePath(const std::string& folder);

inline std::int16_t NameRecordCount(const FileSystem& fs, const std::string& path) {
    return CountRecords<NameRecord>(fs, path);
}
inline void ReadNameFile(const FileSystem& fs, const std::string& path,
                         std::vector<NameRecord>& out) {
    ReadRecords(fs, path, out);
}
inline std::vector<NameRecord> ReadNameFile(const FileSystem& fs, const std::string& path) {
    return ReadRecords<NameRecord>(fs, path);
}
inline bool ReadNameRecord(const FileSystem& fs, const std::string& path, std::int32_t n,
                           NameRecord& r) {
    return ReadRecord(fs, path, n, r);
}
inline void WriteNameRecord(const FileSystem& fs, const std::string& path, std::int32_t n,
                            const NameRecord& r) {
    WriteRecord(fs, path, n, r);
}
// The number of a security's record in the name file's bytes: `recNo` when
// that record holds `code` (padded to six characters, compared exactly),
// else the first record that does; 0 when none does.
std::int32_t NameRecordNumberOf(std::string_view nameBytes, std::int32_t recNo,
                                std::string_view code);

// The name file's codes mapped to their first records, built from the
// file's bytes in one pass, for runs that look up many codes (the update
// run, the scans, bulk adjustments). Codes are keyed trimmed and compared
// exactly, as a lookup from record 1 comparing trimmed codes finds them.
class NameCodeMap {
public:
    NameCodeMap() = default;
    explicit NameCodeMap(std::string_view nameBytes);
    // The number of the first record holding the code (blanks around it
    // dropped); 0 when none does.
    std::int32_t FirstRecordOf(std::string_view code) const;
    // Notes a record appended after the map was built; a code already held
    // keeps its first record.
    void Add(std::string_view code, std::int32_t recNo);
    std::size_t size() const { return first_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> first_;
};

// Changes one stored name record in place. The name file is read in one
// read and the record found as NameRecordNumberOf finds it; `change` writes
// its fields into the record's 96 stored bytes (the other bytes stay as they
// are) and that record alone is written back. Returns the record number; 0
// when no record holds the code, and then nothing is written (a missing name
// file holds no records and is not created).
std::int32_t UpdateNameRecord(const FileSystem& fs, const std::string& path, std::int32_t recNo,
                              std::string_view code, const std::function<void(char*)>& change);

inline std::int16_t AppendNameRecord(const FileSystem& fs, const std::string& path,
                                     const NameRecord& r) {
    return AppendRecord(fs, path, r);
}

// Rewrites the whole name file: the present file is first copied to
// "names.bak" in the same folder, then the new content replaces it through a
// temporary file and a rename. A failure at either step leaves the old name
// file whole (a failed copy throws before the name file is touched).
void RewriteNameFile(const FileSystem& fs, const std::string& path,
                     const std::vector<NameRecord>& recs);
// The same with the records as stored bytes (whole 96-byte records), for
// writers that keep every byte of the records they keep.
void RewriteNameFileBytes(const FileSystem& fs, const std::string& path, std::string_view bytes);

// Looks up ctx.data.CurCode (padded to six characters and upper-cased, which
// CurCode keeps) in the name file of ChtData, comparing the six-character
// codes exactly. Found: CurRecNo, NameRec and DataFile (the price file's full
// path) are set. Not found: "No File For That Name" is shown, DataFile is ""
// and CurRecNo is the record count + 1. A missing name file counts as empty
// and is not created.
void FindCode(Context& ctx);
// The same lookup in the bytes of the name file read before (a window that
// keeps the name file from its opening).
void FindCodeIn(Context& ctx, std::string_view nameFileBytes);

// Looks a code (any case, blanks allowed around it) up in the name file of
// the chart data folder `chtData` by trimmed code. Returns the first match's
// trimmed name and its three IndClass characters as stored; "" for both when
// there is none.
void FindCodeName(const FileSystem& fs, const std::string& chtData, const std::string& code,
                  std::string& name, std::string& cls);

}  // namespace vorn
