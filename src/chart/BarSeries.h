#pragma once
// The bar series: a security's price history in the chart period, one bar
// per day, week or month of a range of its price file, with the range's
// price extremes and volume statistics. The chart window keeps one
// (ctx.chart.Series); a scan or an adjustment loads its own, so that the
// chart on screen is not disturbed.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "chart/ChartTypes.h"
#include "platform/Text.h"

namespace vorn {

class RecordFile;
struct PriceRecord;

// One bar of the series: a day, a week or a month of the price file.
struct Bar {
    FixedText<8> Date;  // "yyyymmdd"; weekly and monthly: the period's last record
    float Open = 0, High = 0, Low = 0, Close = 0;
    std::int32_t Volume = 0;     // monthly bars: in hundreds of the file's unit
    std::int16_t AdjRecord = 0;  // price-file record carrying an adjustment factor, 0 when none

    bool operator==(const Bar&) const = default;
};

struct BarSeries {
    // Bars 0 to BarCount are in use; -1 before the first load.
    std::vector<Bar> Bars;
    std::int16_t BarCount = -1;
    std::int16_t FirstRecord = 0;   // first price record of the range loaded (from 1)
    std::int16_t PriceCount = 0;    // last price record of the range loaded
    std::int16_t RecordCount = 0;   // whole records in the price file
    std::int16_t LoadRecordNo = 0;  // record being read while a load runs; 0 otherwise
    float PriceHigh = -100000;      // highest price of the range
    float PriceLow = 100000;        // lowest non-zero price of the range
    std::int32_t VolMin = 100000000, VolMax = 0, VolAvg = 0;
    // The bars carry volume worth drawing (false when volume is not wanted,
    // or no bar has a volume).
    bool VolumeShown = true;
    // Bars 0 to BarsWritten - 1 may hold data of the last load; the rest are
    // blank, so the next load empties only those of them it does not write.
    // Kept by the load.
    size_t BarsWritten = 0;

    bool operator==(const BarSeries&) const = default;
};

// What a load needs to know: the range of records, the period, the record
// type of the security's name record (1 close and volume, 2 close, 3
// advance/decline, 4 share, 5 index) and whether volume is wanted.
struct LoadRequest {
    std::int16_t FirstRecord = 1;
    std::int16_t PriceCount = 0;  // last record of the range
    Period period = Period::Daily;
    std::int16_t RecType = 4;
    bool VolumeWanted = true;
};

// Fills `out` with the bars of records FirstRecord to PriceCount of the open
// price file, one bar per day, week or month, and works out RecordCount,
// PriceHigh, PriceLow, the volume statistics VolMin, VolMax, VolAvg and
// VolumeShown; `lastRead` gets the last price record read. An unknown
// period leaves the series empty.
//
// Requires 1 <= FirstRecord <= PriceCount (VbError 9 otherwise). The range
// is read in one read. A price that is no finite number (a damaged file)
// reads as 0, no price. A failure (a record that cannot be read, a weekly
// date that is no day, a volume beyond 32 bits) throws VbError with
// out.LoadRecordNo still naming the record being handled; after a load
// LoadRecordNo is 0.
void LoadPriceData(const LoadRequest& request, const RecordFile& priceFile, BarSeries& out,
                   PriceRecord& lastRead);
// The same over records read before: `records` holds records FirstRecord to
// PriceCount of a price file of `recordCount` whole records (a scan reads a
// file's tail once for its own tests and its bars).
void LoadPriceData(const LoadRequest& request, std::string_view records, std::int64_t recordCount,
                   BarSeries& out, PriceRecord& lastRead);

}  // namespace vorn
