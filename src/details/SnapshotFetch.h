#pragma once
// The snapshot's price fetch: the codes of the sheet on show go to the
// communications program "VRNcomm.exe" in the download System folder as a
// request file ("Snap.Snd", lines "code,type") with the command file
// ("Comm.Stt": "@", "ASX"); the program leaves its answer in "Snap.Lst",
// whose lines fill the rows of their codes. Each fetch that brings an answer
// is counted in "Snap.Lct" ("d/m/yy, n"), and the day's count is shown in
// the window's caption.

#include <string>
#include <string_view>

namespace vorn {

struct Context;
class FileSystem;
class IClock;
class ISnapSheet;

inline constexpr const char* kSnapRequestFile = "Snap.Snd";
inline constexpr const char* kSnapCommandFile = "Comm.Stt";
inline constexpr const char* kSnapAnswerFile = "Snap.Lst";
inline constexpr const char* kSnapCounterFile = "Snap.Lct";
inline constexpr const char* kSnapProgram = "VRNcomm.exe";
// An answer line holds at most this many fields.
inline constexpr int kSnapAnswerFields = 25;

// The shown values of one answer line, empty where a cell is emptied.
struct SnapAnswer {
    std::string code;  // field 1, trimmed and in capitals
    std::string lastTrade, latest, previous, move, bid, ask, volume;
    bool moveDown = false;  // the move is negative (shown red)
};
// Fields are split at every comma, with no quoting. Field 3 gives the time
// of the last trade; fields 7 (latest), 9 (previous close), 10 (bid) and 11
// (ask) are shown divided by 1000 for a stock (type "S"), 7 and 9 by 10 for
// an index ("I"; no bid or ask); field 8 is the volume as received. A value
// of 0 shows nothing; the move needs both prices. Any other type shows only
// the time. A line of more than 25 fields throws VbError 9; a number beyond
// any value throws VbError 6.
SnapAnswer ReadSnapAnswerLine(std::string_view line);

// The time of a six-character field "hhmm..": "143000" gives "2:30 PM";
// a field of any other length "0:0".
std::string SnapTradeTime(std::string_view field);
// A value as a plain decimal number with the decimals it needs ("1.235",
// "3456.7", "-0.035").
std::string SnapNumberText(double value);

// Fills the sheet from an answer's text: each line writes columns 3 to 9 of
// the first row whose code (trimmed, in capitals) is its code; lines of
// codes not on the sheet change nothing; of several lines with one code the
// last wins. A line that cannot be read ends the reading: the rows filled so
// far keep their values and the message (for a message box titled "Error")
// is returned; "" when every line was read.
std::string ApplySnapAnswer(std::string_view text, ISnapSheet& sheet);

// The day's count of fetches kept by the window, with the date it counts.
struct SnapCounter {
    std::string dateYmd;
    int count = 0;
};
// The count at the window's opening: the count in "Snap.Lct" of the download
// System folder `downloadSystem` when its date is today, else 0 (also when
// the file is missing or unreadable).
SnapCounter ReadSnapCounter(const FileSystem& fs, const std::string& downloadSystem,
                            const IClock& clock);
// The counter line: the date "d/m/yy", a comma and the count after a blank.
std::string SnapCounterLine(std::string_view ymd, int count);

// Captions of the window: at its opening, and after a counted fetch.
std::string SnapOpeningCaption(int count);
std::string SnapFetchedCaption(int count);

// The window's values a fetch changes.
struct SnapFetch {
    SnapCounter counter;
    std::string fetchStamp;  // "14-Mar-04 at 2:30 PM"
    std::string caption;
};

// "&Get Snapshot Prices": writes the request from the rows whose code and
// type are both set ("Cannot proceed - no stocks listed" when none is),
// deletes an old answer, writes the command, runs the program and waits for
// it (a missing program is named by the run and changes nothing else). An
// answer fills the sheet and is counted: a count of another day starts from
// 0, "Snap.Lct" is rewritten (a failure passed over) and the caption shows
// the count. Returns true when an answer was read.
bool FetchSnapshotPrices(Context& ctx, ISnapSheet& sheet, const IClock& clock, SnapFetch& fetch);

}  // namespace vorn
