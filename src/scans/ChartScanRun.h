#pragma once
// The chart scan run: walks the name file of the chart data folder in record
// order, passes each security through the chosen filters, tests the
// percentage move of its last close and, when oscillators are chosen, asks
// their signals of its last daily bars. A security with a percentage result
// or a signal is a hit. The run reads the name file once and each price file
// once (its last 261 records at most, read-only; a missing file is passed
// over, never created) into bars of its own: the chart on screen and the
// shared records are left alone.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/BarSeries.h"
#include "oscillators/ScanSignals.h"
#include "scans/ChartScanCriteria.h"
#include "scans/ScanWalk.h"

namespace vorn {

struct Context;
struct NameRecord;

// The five oscillators in the order of their columns.
enum ScanOscillator { kStochastic, kWilliams, kRateOfChange, kMomentum, kRsi, kScanOscillators };

struct ScanHit {
    std::string code;  // trimmed
    float lastClose = 0;
    std::int32_t percent = 0;  // 0: no percentage result; negative for a fall
    std::array<ScanSignal, kScanOscillators> oscSignals{};
    std::int32_t recNo = 0;  // the security's record in the name file
};

struct ScanOutcome : WalkResult {
    std::vector<ScanHit> hits;  // in name-file order
    // The latest last-record date ("yyyymmdd") when the last hit was found;
    // "" when there was no hit.
    std::string hitDate;
};

// The percentage test of the last close against the one before it, for a
// price file of `count` records (three at least give a result): a rise is
// measured against RisePct only, a fall (or no move) against FallPct only.
// 0 when there is no result.
std::int32_t TestPercentMove(std::int32_t count, float previousClose, float lastClose,
                             const ScanCriteria& c);

// The industry-class filter: an Id ending in "0" names a family (a
// three-character class with the same first two characters), any other Id
// one class; both trimmed.
bool PassesClassFilter(std::string_view recordClass, std::string_view id);

// The name-record filters: category, industry class, record type (an
// advance/decline series is never scanned) and warrants.
bool PassesNameFilters(const NameRecord& r, const ScanCriteria& c);

// The tests of one security over the tail of its price file: `tail` holds
// its last min(count, 261) records of `count`. Fills `hit` (all but code and
// record number) and returns true for a hit. `bars` is the scan's own series,
// reused from security to security.
bool TestSecurity(std::string_view tail, std::int32_t count, std::int16_t recType,
                  const ScanCriteria& c, const ScanPeriods& periods, BarSeries& bars, ScanHit& hit);

// The whole run over ChtData: the main menus locked, the busy pointer and the
// progress box ("Checking Data - WAIT", the code in hand) while it goes. A
// Cancel of the progress box is noticed between two securities: the hits so
// far stay and the outcome says it was cancelled. A price file that cannot
// be read is named in the outcome and passed over.
ScanOutcome RunChartScan(Context& ctx, const ScanCriteria& c, const ScanPeriods& periods);

// The message that ends a run (caption " Chart Scan"), lines split by "\n".
std::string ScanEndMessage(const ScanCriteria& c, const ScanOutcome& outcome);
inline const char* const kScanCaption = " Chart Scan";

// The texts of a hit's row: code, last close ("####.00", 0 as " 0"),
// percentage ("" for none), the five signals and the record number with a
// leading blank.
std::array<std::string, kScanColumns> ScanRowTexts(const ScanHit& hit);
std::string LastCloseText(float close);
// A close as the lists show it: its general form (7 digits) formatted
// "####.00" (0 gives ".00").
std::string ListCloseText(float close);
// "yyyymmdd" as the results heading shows it: 5 March 2004 is "05/3/2004".
std::string ScanDateText(std::string_view ymd);

}  // namespace vorn
