#pragma once
// The annotation files a user keeps per security in the annotations folder
// (ChtMiscFolder): the trend lines (the code with ".TND", fixed 27-byte
// records) and the text notes (the code with ".Txt", one comma-separated line
// per note). The chart draws both; the chart window's tools write them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class FileSystem;

// The annotation file of a code: the folder, the trimmed code and the
// extension (".TND", ".Txt"); "" when the code cannot be a file name.
[[nodiscard]] std::string AnnotationPath(const std::string& folder, std::string_view code,
                                         std::string_view extension);

// One trend line: 27 bytes, numbers little-endian, texts blank-filled.
struct TrendLineRecord {
    std::int16_t Mark = 0;               // the spacing + 1 when saved; 0 in an erased record
    std::string Period = " ";            // the period code of the chart it was drawn on
    std::string StartDate = "        ";  // the date of the bar under the left end
    float StartPrice = 0;
    // The date of the bar under the right end, or "X" and the number of bar
    // slots from the left end when the right end lies beyond the last bar.
    std::string EndDate = "        ";
    float EndPrice = 0;

    bool operator==(const TrendLineRecord&) const = default;
};

inline constexpr int kTrendLineRecordLength = 27;

[[nodiscard]] TrendLineRecord DecodeTrendLine(const char* bytes);
[[nodiscard]] std::string EncodeTrendLine(const TrendLineRecord& r);

// Every whole record of a trend-line file, read in one read (the remainder of
// a part record is dropped); none when the file is missing.
std::vector<TrendLineRecord> ReadTrendLines(const FileSystem& fs, const std::string& path);

// One text note, a line "T,size,date,price,text,colour": the kind "T", the
// font size ("8.25"), the date of its bar, the price at its height ("#.00"),
// the text (without commas) and the colour value. The fields are kept as
// they stand; the colour is everything after the fifth comma.
struct TextNoteRecord {
    std::string Kind, Size, Date, Price, Text, Colour;

    bool operator==(const TextNoteRecord&) const = default;
};

// Cuts a note line into its six fields; false when it has fewer than five
// commas.
bool ParseTextNote(std::string_view line, TextNoteRecord& out);
// The line of a note: its fields joined by commas.
[[nodiscard]] std::string FormatTextNote(const TextNoteRecord& note);

}  // namespace vorn
