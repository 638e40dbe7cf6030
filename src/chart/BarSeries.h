#pragma once
// Loading a security's price file into the bar series of the chart period.

namespace vorn {

struct Context;
class RecordFile;

// Fills ctx.chart.Bars and BarCount from the records FirstRecord to PriceCount
// of the open price file, one bar per day ("A"), week ("W") or month ("M") by
// ctx.chartwin.PeriodCode, and works out RecordCount, PriceHigh, PriceLow, the
// volume statistics VolMin, VolMax, VolAvg and ctx.chartwin.VolumeShown.
//
// The caller has read the name record into ctx.data.NameRec and set
// PeriodCode, FirstRecord and PriceCount (1 <= FirstRecord <= PriceCount).
// The range is read in one read. A failure (a record that cannot be read, a
// volume beyond 32 bits) throws VbError with LoadRecordNo still naming the
// record being handled; after a load LoadRecordNo is 0.
void LoadPriceData(Context& ctx, const RecordFile& priceFile);

}  // namespace vorn
