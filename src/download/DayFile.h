#pragma once
// A downloaded end-of-day file: one security's trading day a line,
// "code,date,open,high,low,close,vol,spare" (the options package:
// "code,date,open,high,low,close,vol,days,OptType"). The check reads the file
// once, rejects empty files, lines with the wrong number of fields and
// values that cannot be read, and decides from the stored data whether the
// day is appended, inserted or replaces a stored day, asking first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "settings/DataService.h"

namespace vorn {

class IMessages;
class FileSystem;
class IUpdateStatus;

enum class MergeMode { Append = 0, Insert = 1, Replace = 2, Abandoned = 5 };

// One line of a day file, its fields read.
struct DayLine {
    std::string code;  // field 1, blanks around it dropped, as read
    std::string date;  // "yyyymmdd"
    float open = 0, high = 0, low = 0, close = 0;
    std::int32_t volume = 0;
    // The eighth field: a corrected volume for the day stored before this
    // one (taken to the nearest whole number), or the options' days to expiry.
    std::int32_t eighth = 0;
    std::string optType;  // options package only
};

// What the check is told of the file to merge.
struct DayFileTarget {
    std::string file;        // full name of the day file
    std::string folder;      // destination folder, ends in "\"
    std::string marketName;  // "" but for the whole-market packages
    bool options = false;    // the options package (nine fields)
    DataService service = DataService::None;
};

struct DayFileCheck {
    MergeMode mode = MergeMode::Abandoned;
    bool cancelled = false;      // abandoned by Cancel in the question
    std::vector<DayLine> lines;  // every line of the file, in order
};

// The upper-cased names of the price files of a folder, listed once.
using PriceFileNames = std::unordered_set<std::string>;
PriceFileNames ListPriceFiles(const FileSystem& fs, const std::string& folder);

// Splits one line at its commas into trimmed fields (a field wholly in
// double quotes loses them).
std::vector<std::string> DayLineFields(std::string_view line);

// Reads the fields of one line that passed the comma count; false when a
// value cannot be read (a date that is not a real "yyyymmdd", a number that
// is not one or does not fit, an expiry outside the calendar).
bool ReadDayLine(std::string_view line, bool options, DayLine& out);

// The check of a day file before any of it is merged (the status's step line
// says so while it runs). Data service 4's file first loses its blank lines
// (rewritten in place, also when the file is then abandoned). The file's
// first line whose security has stored data, the last line excepted,
// decides the mode; a day already stored or earlier than stored data asks
// first (Cancel abandons); a file resumed takes its earlier mode without
// asking. Messages name the file, and a line that cannot be read by its
// number; a blank-line rewrite that fails abandons the file, saying so.
// `resume`: the mode an unfinished earlier update of the file took.
DayFileCheck CheckDownloadedFile(const FileSystem& fs, IMessages& messages, IUpdateStatus& status,
                                 const DayFileTarget& target,
                                 const PriceFileNames& priceFiles,
                                 std::optional<MergeMode> resume = std::nullopt);

}  // namespace vorn
