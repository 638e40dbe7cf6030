#pragma once
// The security details that the data update imports into the download
// service's System folder, and their readers:
//   "SecurityDetails.Vnx"  fixed 312-byte records, sorted by code: the code
//                          (6 characters) and the values of the download's
//                          further columns, comma-separated (306 characters);
//   "Sdix1.inx"            one line "character,record" per first character of
//                          the codes, in file order;
//   "STKHeader.txt"        the column count, then one label per column (the
//                          first for the code column).
// Columns are numbered from 1 (the code); the display rules belong to fixed
// column numbers, the labels only name them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DetailsFiles.h"

namespace vorn {

struct Context;
class FileSystem;

inline constexpr int kDetailsRecordLength = 312;
inline constexpr int kDetailsCodeWidth = 6;
inline constexpr int kDetailsFieldWidth = 306;
// The column that holds the dividend the yield figures divide by the last close.
inline constexpr int kDividendColumn = 15;

struct SecurityDetailsRecord {
    std::string Code;     // 6 characters, blank-padded
    std::string Details;  // 306 characters, blank-padded
};

// The record's 312 bytes: both fields fitted to their widths.
std::string EncodeDetailsRecord(std::string_view code, std::string_view details);
SecurityDetailsRecord DecodeDetailsRecord(std::string_view bytes);

// The header file's column count and labels (trimmed), column 1 first.
struct DetailLabels {
    enum class Status { Ok, Missing, NoData } status = Status::Missing;
    int count = 0;                    // the count of line 1, rounded (halves to even)
    std::vector<std::string> labels;  // `count` labels; those the file lacks are ""
};
// A count beyond this is taken as no data (the count is a 16-bit number).
inline constexpr int kMaxDetailColumns = 32767;
// Reads "STKHeader.txt" in `folder`: missing file -> Missing; a count not
// above 0 (or beyond the 16-bit limit) -> NoData.
DetailLabels ReadDetailLabels(const FileSystem& fs, const std::string& folder);
DetailLabels ParseDetailLabels(std::string_view text);

// The values of columns 2, 3, ... of a details field: the blanks around the
// whole field removed (unless `trimField` is false), then cut at every comma.
std::vector<std::string> SplitDetails(std::string_view details, bool trimField = true);

// The shown text of value `value` of column `col` (2 or more): a numeric zero
// (or an empty value) is empty; columns 10, 26, 27 and 33 format their
// numbers; 18, 28, 31 and 32 spell out their codes. The blanks around the
// result are removed unless `trimResult` is false.
std::string FormatDetailValue(int col, std::string_view value, bool trimResult = true);

// True when the text (blanks around it ignored) is a plain decimal number:
// optional sign, digits, optional point and fraction.
bool IsDecimalNumber(std::string_view text);

// The index lines as (first character, record number) pairs, in file order.
struct DetailsIndexEntry {
    char first = ' ';
    std::int32_t record = 0;
};
std::vector<DetailsIndexEntry> ParseDetailsIndex(std::string_view text);

// A code's details record, sought from the index entry of its first
// character to the end of the file (codes compared trimmed and exactly).
struct DetailsLookup {
    enum class Result { Found, NoIndexEntry, StartNotPositive, NotFound } result =
        Result::NotFound;
    SecurityDetailsRecord record;
};
DetailsLookup FindDetailsRecord(std::string_view indexText, std::string_view detailsBytes,
                                const std::string& code);
// The same on the files in `folder`; a missing file holds nothing.
DetailsLookup FindDetailsRecord(const FileSystem& fs, const std::string& folder,
                                const std::string& code);

// The close of the last record of the code's price file in `folder` (read
// alone, read-only); 0 when the code cannot name a file, the file is missing
// or holds no record.
float LastCloseOf(const FileSystem& fs, const std::string& folder, std::string_view code);

}  // namespace vorn
