#include "chart/BarSeries.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/Context.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr float kLowStart = 100000;

// Running volume statistics of a load.
struct VolumeStats {
    std::int64_t sum = 0;
    std::int32_t count = 0;

    void Add(ChartState& c, std::int32_t v) {
        ++count;
        if (v < c.VolMin) c.VolMin = v;
        if (v > c.VolMax) c.VolMax = v;
        sum += v;
    }
};

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s > std::numeric_limits<std::int32_t>::max() ||
        s < std::numeric_limits<std::int32_t>::min())
        throw VbError(err::Overflow);
    return static_cast<std::int32_t>(s);
}

// The records of one week or month gathered so far.
struct Period {
    float open = 0, high = 0, low = kLowStart;
    bool lowFound = false;  // a non-zero low (or close) was found
    std::string lastDate;
    float lastClose = 0;
    std::int32_t volume = 0;
    std::int16_t adjRecord = 0;
    bool inProgress = false;

    void Empty() {
        open = 0;
        high = 0;
        low = kLowStart;
        lowFound = false;
        volume = 0;
        adjRecord = 0;
        inProgress = false;
    }
};

class PeriodLoader {
public:
    PeriodLoader(ChartState& c, std::int16_t recType, bool monthly, bool volumeWanted,
                 VolumeStats& stats)
        : c_(c), recType_(recType), monthly_(monthly), volumeWanted_(volumeWanted),
          stats_(stats) {}

    void Gather(const PriceRecord& r, std::int16_t recNo) {
        if (p_.open == 0) p_.open = r.Open;
        p_.lastDate = r.Date;
        // Shares and indices span their highs and lows; the close-only types their closes.
        const float hi = recType_ > 3 ? r.High : r.Close;
        const float lo = recType_ > 3 ? r.Low : r.Close;
        if (hi > p_.high) p_.high = hi;
        if (lo != 0 && lo < p_.low) {
            p_.low = lo;
            p_.lowFound = true;
        }
        p_.lastClose = r.Close;
        if (r.Close != 0) lastNonZeroClose_ = r.Close;
        p_.volume = CheckedAdd(p_.volume, monthly_ ? r.Volume / 100 : r.Volume);
        p_.adjRecord = r.AdjFactor != 0 ? recNo : 0;
        p_.inProgress = true;
    }

    bool InProgress() const { return p_.inProgress; }

    void Write(int k) {
        Bar& b = c_.Bars[k];
        b.Date = p_.lastDate;
        const float carry = lastNonZeroClose_;
        if (p_.lastClose != 0) {
            if (recType_ == 3) {
                b.Open = b.High = b.Low = b.Close = p_.lastClose;
            } else {
                b.Open = p_.open;
                // A period without a non-zero low or high takes the last non-zero
                // close, as a period ending on a zero close does, rather than
                // the search's start value or 0.
                b.High = p_.high != 0 ? p_.high : carry;
                b.Low = p_.lowFound ? p_.low : carry;
                b.Close = p_.lastClose;
            }
        } else {
            b.Open = p_.open != 0 ? p_.open : carry;
            b.High = p_.high != 0 ? p_.high : carry;
            b.Low = p_.lowFound ? p_.low : carry;
            b.Close = carry;
        }
        b.Volume = p_.volume;
        b.AdjRecord = p_.adjRecord;
        if (b.High > c_.PriceHigh) c_.PriceHigh = b.High;
        if (b.Low != 0 && b.Low < c_.PriceLow) c_.PriceLow = b.Low;
        if (volumeWanted_ && b.Volume != 0) stats_.Add(c_, b.Volume);
        p_.Empty();
    }

private:
    ChartState& c_;
    std::int16_t recType_;
    bool monthly_;
    bool volumeWanted_;
    VolumeStats& stats_;
    Period p_;
    float lastNonZeroClose_ = 0;  // kept across periods
};

}  // namespace

void LoadPriceData(Context& ctx, const RecordFile& priceFile) {
    ChartState& c = ctx.chart;
    const std::int16_t recType = ctx.data.NameRec.RecType;
    const bool volumeWanted = ctx.chartwin.VolumeWanted;
    const std::string& period = ctx.chartwin.PeriodCode;

    // Whole records only: a part record at the end of the file is not counted.
    const std::int32_t fileCount = priceFile.Count();
    if (fileCount > kMaxRecords16) throw VbError(err::Overflow);
    c.RecordCount = static_cast<std::int16_t>(fileCount);

    c.VolAvg = 0;
    c.VolMax = 0;
    c.VolMin = 100000000;
    c.PriceHigh = -100000;
    c.PriceLow = 100000;

    const std::int16_t first = c.FirstRecord;
    const std::int16_t last = c.PriceCount;
    if (first < 1 || last < first) throw VbError(err::SubscriptOutOfRange);
    const int n = last - first + 1;
    c.BarCount = static_cast<std::int16_t>(n - 1);
    c.Bars.assign(n, Bar{});

    const bool daily = period == "A";
    const bool weekly = period == "W";
    const bool monthly = period == "M";
    if (!daily && !weekly && !monthly) {
        // Unknown period: the series stays empty.
        c.LoadRecordNo = 0;
        return;
    }

    c.LoadRecordNo = first;
    std::string data = priceFile.ReadRange(first, n);
    // Records past the end of the file read as zeros.
    if (data.size() < static_cast<size_t>(n) * kPriceRecordLength)
        data.resize(static_cast<size_t>(n) * kPriceRecordLength, '\0');

    PriceRecord& r = ctx.data.PriceRec;
    VolumeStats stats;

    if (daily) {
        for (int j = 0; j < n; ++j) {
            const auto i = static_cast<std::int16_t>(first + j);
            c.LoadRecordNo = i;
            DecodePriceRecord(data.data() + static_cast<size_t>(j) * kPriceRecordLength, r);
            Bar& b = c.Bars[j];
            if (r.AdjFactor != 0) b.AdjRecord = i;
            b.Date = r.Date;
            b.Volume = r.Volume;
            if (r.Close == 0 && j > 0) {
                // No trade: the bar stands at the previous bar's close.
                const float prev = c.Bars[j - 1].Close;
                b.Open = b.High = b.Low = b.Close = prev;
            } else {
                b.Open = r.Open;
                b.High = r.High;
                b.Low = r.Low;
                b.Close = r.Close;
            }
            if (r.High == 0 && recType > 3) b.Open = b.High = b.Low = b.Close;

            if (r.High == 0 || recType == 3) {
                if (r.Close > c.PriceHigh) c.PriceHigh = r.Close;
            } else if (r.High > c.PriceHigh) {
                c.PriceHigh = r.High;
            }
            if (r.Low == 0 || recType == 3) {
                if (r.Close != 0 && r.Close < c.PriceLow) c.PriceLow = r.Close;
            } else if (r.Low < c.PriceLow) {
                c.PriceLow = r.Low;
            }
            if (volumeWanted && r.Volume != 0) stats.Add(c, r.Volume);
        }
    } else {
        PeriodLoader loader(c, recType, monthly, volumeWanted, stats);
        int k = -1;
        int rememberedDay = 0;        // weekday of the previous record; 0 after a bar is written
        std::string rememberedMonth;  // "yyyymm" of the previous record
        for (int j = 0; j < n; ++j) {
            const auto i = static_cast<std::int16_t>(first + j);
            c.LoadRecordNo = i;
            DecodePriceRecord(data.data() + static_cast<size_t>(j) * kPriceRecordLength, r);
            bool newBar;
            int day = 0;
            if (weekly) {
                day = WeekdayOf(r.Date);
                newBar = day < rememberedDay;
            } else {
                std::string month = r.Date.substr(0, 6);
                newBar = !Trim(rememberedMonth).empty() && month > rememberedMonth;
                rememberedMonth = std::move(month);
            }
            if (newBar) loader.Write(++k);
            loader.Gather(r, i);
            // The record that opens a bar leaves no weekday behind, so a week of
            // one record joins the next week's bar.
            if (weekly) rememberedDay = newBar ? 0 : day;
        }
        if (loader.InProgress()) loader.Write(++k);
        c.BarCount = static_cast<std::int16_t>(k);
    }

    if (!volumeWanted) {
        c.VolMax = 0;
        c.VolMin = 0;
        ctx.chartwin.VolumeShown = false;
    } else if (stats.count == 0) {
        ctx.chartwin.VolumeShown = false;
    } else if (c.VolMax == c.VolMin) {
        // Equal volumes: a scale from 1 to three times the volume.
        const std::int64_t tripled = 3 * static_cast<std::int64_t>(c.VolMax);
        if (tripled > std::numeric_limits<std::int32_t>::max() ||
            tripled < std::numeric_limits<std::int32_t>::min())
            throw VbError(err::Overflow);
        c.VolMin = 1;
        c.VolMax = static_cast<std::int32_t>(tripled);
        c.VolAvg = c.VolMax;
        ctx.chartwin.VolumeShown = true;
    } else {
        c.VolAvg = CLng(static_cast<double>(stats.sum) / stats.count);
        ctx.chartwin.VolumeShown = true;
    }
    c.LoadRecordNo = 0;
}

}  // namespace vorn
