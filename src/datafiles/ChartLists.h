#pragma once
// The chart lists: user lists A to H, J and K (there is no list I) and the
// scan-results list Z, each a file of 8-byte ChartListRecord entries in the
// chart data folder. An entry keeps its code with the number of that code's
// record in "Names.dat"; CheckSubLists renumbers them after the name file has
// been rewritten.

#include <cstdint>
#include <string>
#include <vector>

#include "datafiles/RecordIO.h"
#include "platform/Errors.h"

namespace vorn {

struct Context;

// List index as the editors' selectors number them: 0 to 9 are A to H, J, K;
// 10 is Z.
inline constexpr int kUserListCount = 10;
inline constexpr int kScanListIndex = 10;
inline constexpr int kChartListCount = 11;

char ChartListLetter(int index);           // 'A' .. 'H', 'J', 'K', 'Z'
std::string ChartListFileName(int index);  // "SubListA.Dat" .. "SubListK.Dat", "SubListZ.Dat"
std::string ChartListPath(const Context& ctx, int index);  // ChtData + file name

// Titles of the user lists live in the user store under "SubListA" ..
// "SubListK"; a missing key gives "Chart List A" etc. List Z is always
// "Chart Scan Results".
std::string ChartListTitleKey(int index);  // "" for list Z
std::string DefaultChartListTitle(int index);
std::string ChartListTitle(const Context& ctx, int index);
// Stores a user list's title trimmed; a blank title stores the default.
void SaveChartListTitle(Context& ctx, int index, const std::string& title);

inline void ReadChartList(const FileSystem& fs, const std::string& path,
                          std::vector<ChartListRecord>& out) {
    ReadRecords(fs, path, out);
}
inline std::vector<ChartListRecord> ReadChartList(const FileSystem& fs, const std::string& path) {
    return ReadRecords<ChartListRecord>(fs, path);
}
// Replaces the whole list (never appends), atomically.
inline void WriteChartList(const FileSystem& fs, const std::string& path,
                           const std::vector<ChartListRecord>& entries) {
    RewriteRecords(fs, path, entries);
}

// Why a chart list file cannot be read, for a message that names it: "<path>
// holds more than 32,767 entries" (error 6, beyond the 16-bit count), else
// "<path> cannot be read (<the error's description>)".
std::string ChartListRefusal(const std::string& path, const VbError& e);

// Renumbers lists A to K, then list Z, against the current name file of
// ChtData: every entry takes the number of the first name record whose
// six-character code equals the entry's exactly; entries whose code is gone
// are dropped; the order is kept. An empty list and a missing list are left
// as they are, and so is a user list none of whose codes is found; list Z is
// then written empty. Nothing happens when the name file holds fewer than 2
// records. Progress shows in the task
// box; a Cancel noticed between two lists skips the rest. Each list is
// replaced in one step, so a failed write leaves it whole; the run goes on
// with the next list. A list that cannot be read (more entries than a 16-bit
// count holds, not a regular file) or written is left as it is, the others
// are renumbered, and one message at the end names it. True when no list was
// left so and no Cancel cut the run short.
bool CheckSubLists(Context& ctx);
// The same for the lists and the name file of another data folder (ending in
// ""), such as a whole-market folder whose name file a bulk run rebuilt.
bool CheckSubLists(Context& ctx, const std::string& folder);

}  // namespace vorn
