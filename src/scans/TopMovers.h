#pragma once
// The top movers: one pass over the name file compares the closes of the
// last two records of each security's price file, counts the latest day's
// rises, falls, steady, traded and untraded securities and keeps every
// listed move, the largest rise first and the largest fall last. The display
// lays the rises and the falls out side by side with the counts below them.
// The pass only reads: the name file once and the end of each price file,
// into its own buffers.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "platform/Fixed4.h"

namespace vorn {

struct Context;
class ITaskBox;

// Which codes a pass examines: "ALL", "3" (exactly 3 characters), "NW"
// (fewer than 6: no warrants) and "WO" (exactly 6: warrants only).
enum class StatsFilter { All, FullyPaid, NoWarrants, WarrantsOnly };
// The filter of option 0 to 3 of the window.
StatsFilter StatsFilterOfOption(int index);
// Whether the trimmed code passes. Record types are not looked at.
bool PassesStatsFilter(StatsFilter filter, std::string_view code);

// One listed security.
struct MoverEntry {
    std::string code;      // trimmed
    std::string latest;    // the latest close, "0.00#"
    std::string previous;  // the close before it, "0.00#"
    Fixed4 fraction;       // the change over the previous close; never 0
};

struct MarketCounts {
    std::int32_t rises = 0, falls = 0, steady = 0, traded = 0, untraded = 0;
    friend bool operator==(const MarketCounts&, const MarketCounts&) = default;
};

// What the last two records of a price file show.
enum class MoveKind { Untraded, Rise, Fall, Steady };
struct LastMove {
    MoveKind kind = MoveKind::Steady;
    // The change as a fraction of the previous close, rounded to 4 decimals
    // (halves to even); 0 for Steady, Untraded and a previous close of 0.
    Fixed4 fraction;
};
// The last record's volume 1 or less is Untraded; otherwise the closes are
// compared exactly as stored, and the difference, kept as a single, is
// divided by the previous close.
LastMove MoveOf(const PriceRecord& previous, const PriceRecord& last);

struct MoverPass {
    std::vector<MoverEntry> movers;  // largest rise first, largest fall last
    MarketCounts counts;
};

// The movers in order of their fractions, largest first, by the lists' gap
// sort: entries with equal fractions are exchanged as that sort does.
void SortMovers(std::vector<MoverEntry>& movers);

// The pass over the name file of ChtData with `filter`. Progress goes to
// `bar` (range 1 to the name count, "Checking Statistics", then "SORTING
// STATISTICS"); a Cancel (CancelRequested) is noticed between securities
// and ends the pass with nothing. A missing or empty name file says "There
// is no Name File " ("Statistics") and gives an empty pass. A file that
// cannot be read ends the pass with nothing, after a message captioned
// "Error" chosen by its error number. Leaves the chart's series, the shared
// records and counts and DataFile alone.
bool RunMoverPass(Context& ctx, StatsFilter filter, ITaskBox& bar, MoverPass& out);

// The number of rows a side from the text of the "Top" box: 20 when it is
// blank, else its leading number rounded, held to 0 to 1000.
int TopCountOf(std::string_view text);

// The grid's texts: `rows` rows (the top count asked for + 6) of 12 columns.
inline constexpr int kMoverColumns = 12;
struct MoverTable {
    int rows = 0;
    int topCount = 0;  // the rows a side after the limit to the movers held
    std::vector<std::array<std::string, kMoverColumns>> cells;  // row r at r - 1
    const std::string& At(int row, int col) const { return cells[size_t(row - 1)][size_t(col - 1)]; }
};
// Rows 1 to the top count (limited to the movers held): the rises from the
// first in columns 1 to 5, the falls from the last in columns 8 to 12, each
// side only while its entries are rises or falls; one blank row; then the
// labels "Rises", "Falls", "Steady", "Traded" and "Untraded" in column 3
// with their counts in column 4. `nameOf` gives the name of a code (columns
// 2 and 9).
MoverTable LayOutMovers(const MoverPass& pass, int topCount,
                        const std::function<std::string(const std::string&)>& nameOf);

// The names of the codes in the name file of ChtData, read once: the
// trimmed name of the first record holding a code, "" when none does.
std::function<std::string(const std::string&)> NameFileNames(Context& ctx);

// The grid's headings (two lines joined by CR LF).
extern const std::array<const char*, kMoverColumns> kMoverHeadings;

// The column widths kept under "Statistics".
inline constexpr const char* kStatisticsWidthsValue = "Statistics";

}  // namespace vorn
