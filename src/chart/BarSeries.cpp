#include "chart/BarSeries.h"
#include "chart/BarLoops.h"
#include "chart/BarLoopsWide.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "datafiles/RecordIO.h"
#include "datafiles/Records.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"

namespace vorn {

#if VORN_BAR_LOOPS_WIDE
bool barloops::WideLoopsRun() {
    static const bool runs = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return runs;
}
#else
bool barloops::WideLoopsRun() {
    return false;
}
#endif

namespace {

constexpr std::int32_t kVolMinStart = 100000000;

using barloops::Extremes;
using barloops::VolumeStats;
using Stop = barloops::PeriodStop;

// Empties bars [from, to): blank date, zero prices and volume.
void ClearBars(std::vector<Bar>& bars, size_t from, size_t to) {
    to = std::min(to, bars.size());
    if (from < to)
        std::fill(bars.begin() + static_cast<std::ptrdiff_t>(from),
                  bars.begin() + static_cast<std::ptrdiff_t>(to), Bar());
}

// The price extremes and volume statistics of period bars, kept in four
// lanes of bars 0, 4, 8, ..., 1, 5, 9, ... and so on, then joined: no bar's
// high is NaN or -0 and no low taken is 0, so the greatest and least do not
// depend on the order they are taken in, and sums of whole numbers do not.
void AddPeriodBars(const Bar* bars, int count, bool volumeWanted, Extremes& ext,
                   VolumeStats& stats) {
    constexpr int kLanes = 4;
    float high[kLanes], low[kLanes];
    std::int32_t vmin[kLanes], vmax[kLanes], volumes[kLanes];
    std::int64_t sum[kLanes];
    for (int i = 0; i < kLanes; ++i) {
        high[i] = ext.high;
        low[i] = ext.low;
        vmin[i] = stats.min;
        vmax[i] = stats.max;
        volumes[i] = 0;
        sum[i] = 0;
    }
    auto add = [&](const Bar& b, int i) __attribute__((always_inline)) {
        high[i] = b.High > high[i] ? b.High : high[i];
        low[i] = b.Low != 0 && b.Low < low[i] ? b.Low : low[i];
        const std::int32_t v = b.Volume;
        volumes[i] += v != 0;
        sum[i] += v;
        vmin[i] = v != 0 && v < vmin[i] ? v : vmin[i];
        vmax[i] = v > vmax[i] ? v : vmax[i];  // the maximum starts at 0 or more
    };
    int k = 0;
    for (; k + kLanes <= count; k += kLanes)
        for (int i = 0; i < kLanes; ++i) add(bars[k + i], i);
    for (; k < count; ++k) add(bars[k], 0);
    for (int i = 0; i < kLanes; ++i) {
        ext.high = high[i] > ext.high ? high[i] : ext.high;
        ext.low = low[i] < ext.low ? low[i] : ext.low;
        if (volumeWanted) {
            stats.count += volumes[i];
            stats.sum += sum[i];
            stats.min = std::min(stats.min, vmin[i]);
            stats.max = std::max(stats.max, vmax[i]);
        }
    }
}

// The load over records that `readRange(first, n, buffer)` gives: the view of
// records first to first + n - 1 (fewer at the end of the file), which may
// lie in `buffer`.
template <class ReadRange>
void LoadRecords(const LoadRequest& request, std::int64_t recordCount, ReadRange readRange,
                 BarSeries& c, PriceRecord& lastRead) {
    const std::int16_t recType = request.RecType;
    const bool volumeWanted = request.VolumeWanted;

    c.RecordCount = CheckRecordCount(recordCount);

    c.VolAvg = 0;
    c.VolMax = 0;
    c.VolMin = kVolMinStart;
    c.PriceHigh = -100000;
    c.PriceLow = 100000;

    const std::int16_t first = request.FirstRecord;
    const std::int16_t last = request.PriceCount;
    if (first < 1 || last < first) throw VbError(err::SubscriptOutOfRange);
    c.FirstRecord = first;
    c.PriceCount = last;
    const int n = last - first + 1;
    c.BarCount = static_cast<std::int16_t>(n - 1);
    // The series is dimensioned afresh, in place so that a reused series
    // allocates nothing. Bars beyond the ones the last load wrote are blank
    // already; of those it wrote, the ones this load does not write are emptied.
    const size_t dirty = std::min(c.BarsWritten, c.Bars.size());
    c.Bars.resize(static_cast<size_t>(n));
    size_t filled = 0;  // bars written by this load
    auto settle = [&] {
        ClearBars(c.Bars, filled, dirty);
        c.BarsWritten = filled;
    };

    const Period period = request.period;
    if (period == Period::Other) {
        // Unknown period: the series stays empty.
        settle();
        c.LoadRecordNo = 0;
        return;
    }

    // Fields are read straight from the file's bytes; the record buffer gets
    // the last record read.
    VolumeStats stats;
    Extremes ext;
    std::string data;
    const char* records = nullptr;
    int current = -1;  // index of the last record read
    auto keepLastRecord = [&] {
        if (current >= 0 && records)
            DecodePriceRecord(records + static_cast<size_t>(current) * kPriceRecordLength,
                              lastRead);
    };
    try {
        c.LoadRecordNo = first;
        std::string_view got = readRange(first, n, data);
        // Records past the end of the file read as zeros.
        if (got.size() < static_cast<size_t>(n) * kPriceRecordLength) {
            if (got.data() != data.data()) data.assign(got);
            data.resize(static_cast<size_t>(n) * kPriceRecordLength, '\0');
            got = data;
        }
        const char* const bytes = got.data();
        records = bytes;
        Bar* const bars = c.Bars.data();

        if (period == Period::Daily) {
            if (barloops::WideLoopsRun())
                barloops::LoadDaysWide(bytes, n, first, recType, bars, ext, stats);
            else
                barloops::LoadDaysPlain(bytes, n, first, recType, bars, ext, stats);
            filled = static_cast<size_t>(n);
        } else {
            Stop stopped;
            try {
                const bool monthly = period == Period::Monthly;
                // A week is a few records: gathering it eight at a time gains nothing.
                const int written =
                    monthly && barloops::WideLoopsRun()
                        ? barloops::LoadMonthsWide(bytes, n, first, recType, bars, stopped)
                        : barloops::LoadPeriodsPlain(monthly, bytes, n, first, recType, bars,
                                                     stopped);
                AddPeriodBars(bars, written, volumeWanted, ext, stats);
                filled = static_cast<size_t>(written);
                c.BarCount = static_cast<std::int16_t>(written - 1);
            } catch (...) {
                // The bars written before the failure stay.
                filled = static_cast<size_t>(stopped.bars);
                current = stopped.record;
                c.LoadRecordNo = static_cast<std::int16_t>(first + stopped.record);
                throw;
            }
        }
        current = n - 1;
    } catch (...) {
        settle();
        keepLastRecord();
        throw;
    }
    keepLastRecord();
    // Weekly and monthly series leave the elements above BarCount empty.
    settle();

    c.PriceHigh = ext.high;
    c.PriceLow = ext.low;
    c.VolMin = stats.min;
    c.VolMax = stats.max;
    if (!volumeWanted) {
        c.VolMax = 0;
        c.VolMin = 0;
        c.VolumeShown = false;
    } else if (stats.count == 0) {
        c.VolumeShown = false;
    } else if (c.VolMax == c.VolMin) {
        // Equal volumes: a scale from 1 to three times the volume.
        const std::int64_t tripled = 3 * static_cast<std::int64_t>(c.VolMax);
        if (tripled > std::numeric_limits<std::int32_t>::max() ||
            tripled < std::numeric_limits<std::int32_t>::min())
            throw VbError(err::Overflow);
        c.VolMin = 1;
        c.VolMax = static_cast<std::int32_t>(tripled);
        c.VolAvg = c.VolMax;
        c.VolumeShown = true;
    } else {
        c.VolAvg = CLng(static_cast<double>(stats.sum) / stats.count);
        c.VolumeShown = true;
    }
    c.LoadRecordNo = 0;
}

}  // namespace

void LoadPriceData(const LoadRequest& request, const RecordFile& priceFile, BarSeries& out,
                   PriceRecord& lastRead) {
    // Whole records only: a part record at the end of the file is not counted.
    LoadRecords(
        request, priceFile.Count(),
        [&priceFile](std::int16_t first, int n, std::string& buffer) -> std::string_view {
            buffer = priceFile.ReadRange(first, n);
            return buffer;
        },
        out, lastRead);
}

void LoadPriceData(const LoadRequest& request, std::string_view records, std::int64_t recordCount,
                   BarSeries& out, PriceRecord& lastRead) {
    LoadRecords(
        request, recordCount,
        [records](std::int16_t, int n, std::string&) {
            return records.substr(
                0, std::min(records.size(), static_cast<size_t>(n) * kPriceRecordLength));
        },
        out, lastRead);
}

}  // namespace vorn