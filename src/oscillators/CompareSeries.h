#pragma once
// What the relative-movement oscillators ("RMX", "RMO") share: the compare
// file, its records, the pairing of a security's bars or records with them
// by date, the window of ratios and the average of the plotted positions.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/BarSeries.h"
#include "datafiles/Records.h"

namespace vorn {

struct Context;

// Checks the compare file (CheckRMXFile: its message when the setting is not
// a usable file) and returns its name, without blanks around; empty when the
// panel is not to be drawn.
std::string CheckedCompareName(Context& ctx);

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

// The ratio of the compare close paired with a close to that close:
// compare close / (close x 100), as a single; none without a compare record
// (pair -1) or without a close.
[[nodiscard]] std::optional<float> PairedRatio(float close, std::int32_t pair,
                                               std::span<const PriceRecord> compare);

// The mean of the last `period` ratios fed, the current one included, kept
// as a single: a running sum in double, or (`sumAfresh`) the slots summed
// afresh from the oldest in single precision at every feed, which rounds
// otherwise. Its slots are reused from one start to the next.
class RatioWindow {
public:
    // Empties the window for a period of at least 1.
    void Start(int period, bool sumAfresh = false);
    // Feeds a ratio; true, with `mean` set, once `period` ratios are in.
    bool Feed(float ratio, float& mean);

private:
    std::vector<float> slots_;
    int count_ = 0;  // ratios in, up to the period
    int next_ = 0;   // the slot the next ratio goes into (the oldest once full)
    double sum_ = 0;
    bool afresh_ = false;
};

// The mean of the last `count` plotted positions, rounded (halves to even),
// once `count` have been added. Nothing for a count below 1.
class PositionMean {
public:
    explicit PositionMean(int count);
    // Adds a position; true once the mean is worked out.
    bool Add(std::int16_t y);
    int Added() const { return added_; }
    std::int16_t Current = 0;

private:
    std::vector<std::int16_t> slots_;
    int added_ = 0;
    std::int64_t sum_ = 0;
};

}  // namespace vorn
