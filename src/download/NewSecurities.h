#pragma once
// The two steps of the update run that write more than the downloaded lines:
// a new security's name record, and the no-trade days (with the expiry marks
// of the options folder) after a day merged in Append mode.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

class FileSystem;
class IUpdateStatus;

// The category of a new security: a six-character code of the ASX or
// equities package by its fourth character ("W" 84, "E" 86, "I" 87, any
// other 88, either case); 1 for every other.
std::int16_t NewSecurityCategory(std::string_view code, bool byFourthCharacter);

// An option's details: "0", the option type and the expiry (the day plus
// the days to it) as "d/m/yy": "0C15/10/98" for 19980901, 44 days, "C".
std::string OptionDetails(std::string_view ymd, std::int32_t days, std::string_view optType);

// The name record of a new security: code, record type, category, package
// letter and (options) details; the rest as every new record has it.
NameRecord NewSecurityRecord(const std::string& code, RecordType recType, std::int16_t category,
                             char letter, const std::string& details);

// A "d/m/yy" date (a two-digit year through FullYearOf against `thisYear`)
// as a day number; false when it is not a date.
bool DayOfDMY(std::string_view dmy, int thisYear, std::int32_t& day);

struct NoTradeCounts {
    int written = 0;                  // no-trade days appended
    int marked = 0;                   // options marked expired or incomplete
    std::vector<std::string> failed;  // price files (or the name file) that could not be written
    int unusable = 0;                 // codes that cannot name a file
};

// The no-trade pass over a folder's name file: every share (record type 4,
// category up to 89) whose stored data ends before `lastLineDate` and whose
// code the day file did not hold (`traded`, upper case) gets a no-trade day
// at its last close; only last records are read. In the options folder an
// option whose expiry is `dlDate` ("d/m/yy") or earlier is named
// "**EXPIRED**", one without "P" or "C" in its details "DETAILS INCOMPLETE -
// CHECK", and neither gets a day.
NoTradeCounts AddNoTradeRecords(const FileSystem& fs, IUpdateStatus& status,
                                const std::string& folder, bool options, const std::string& lastLineDate,
                                const std::string& dlDate,
                                const std::unordered_set<std::string>& traded, int thisYear);

}  // namespace vorn
