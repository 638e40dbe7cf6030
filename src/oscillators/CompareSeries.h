#pragma once
// The compare file of the relative-movement oscillators ("RMX", "RMO"): its
// records, and the pairing of a security's bars or records with them by date.

#include <cstdint>
#include <span>
#include <vector>

#include "chart/BarSeries.h"
#include "datafiles/Records.h"

namespace vorn {

struct Context;

// Every record of the compare file (CompFile of the chart settings, blanks
// around it ignored), in one read; false, with `out` emptied, when the file
// is not there (any more).
bool ReadCompareFile(const Context& ctx, std::vector<PriceRecord>& out);

// For each bar or record (oldest first), the position in `compare` (oldest
// first) of the record of the same date, or else of the latest one before
// it; -1 where there is none: a date before the compare file's first record
// or after its last. A compare file that ends early thus pairs nothing after
// its end, rather than an old close; where both hold the same days this is
// the pairing by position. Weekly and monthly bars carry the date of their
// last day. `out` gets one entry per bar or record (its storage is reused).
void PairByDate(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                std::vector<std::int32_t>& out);
void PairByDate(std::span<const PriceRecord> records, std::span<const PriceRecord> compare,
                std::vector<std::int32_t>& out);

// The mean of the last `period` ratios fed, the current one included, summed
// in double and kept as a single. Its slots are reused from one start to the
// next.
class RatioWindow {
public:
    // Empties the window for a period of at least 1.
    void Start(int period);
    // Feeds a ratio; true, with `mean` set, once `period` ratios are in.
    bool Feed(float ratio, float& mean);

private:
    std::vector<float> slots_;
    int count_ = 0;  // ratios in, up to the period
    int next_ = 0;   // the slot the next ratio goes into (the oldest once full)
    double sum_ = 0;
};

}  // namespace vorn
