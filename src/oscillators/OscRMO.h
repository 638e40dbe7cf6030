#pragma once
// The RMO oscillator ("RMO"): the movement of the security relative to the
// compare file over every daily record of its price file.

#include <cstdint>
#include <span>
#include <vector>

#include "datafiles/Records.h"
#include "oscillators/CompareSeries.h"
#include "oscillators/OscPanel.h"

namespace vorn {

struct Context;

// The RMO values of the records of the security's price file.
struct RmoSeries {
    // Per record: the mean of the last P ratios less the current ratio, a
    // ratio being the paired compare close / (the record's close x 100);
    // records without a ratio (no compare record, a close of 0 in either
    // file) are passed over by the window. 0 for no value, also before the
    // window is full.
    std::vector<float> Values;
    RatioWindow Window;  // working slots, reused
};

// Computes the series of `records` against `compare`, record i paired with
// compare record pairs[i] (-1 for none; see PairByDate). All values 0 for a
// period below 1. The output's storage is reused.
void RmoCompute(std::span<const PriceRecord> records, std::span<const PriceRecord> compare,
                std::span<const std::int32_t> pairs, int period, RmoSeries& out);

// The panel: the period and average are RmoP and RmoA on daily charts, RmoPW
// and RmoAW otherwise. The compare file is checked first (its message only,
// when invalid). The scale follows the extremes of the values from the first
// record of the file on; record FirstRecord stands at PanelLeft, in line with
// the chart's bars, and the line ends at the chart's last record.
void OscRMO(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
