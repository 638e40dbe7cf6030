#include "chart/BarSeries.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"

namespace vorn {

namespace {

constexpr float kLowStart = 100000;

// Running volume statistics of a load.
struct VolumeStats {
    std::int64_t sum = 0;
    std::int32_t count = 0;
    std::int32_t min = 100000000, max = 0;

    void Add(std::int32_t v) {
        ++count;
        if (v < min) min = v;
        if (v > max) max = v;
        sum += v;
    }
};

// The fields of one price record that the series uses, read straight from
// the file's bytes (the description and spare fields are not needed here).
struct DayRecord {
    std::string_view date;
    float open, high, low, close;
    std::int32_t volume;
    float adjFactor;

    explicit DayRecord(const char* p)
        : date(p + pricefield::Date, pricefield::DateWidth),
          open(rec::GetF32(p, pricefield::Open)),
          high(rec::GetF32(p, pricefield::High)),
          low(rec::GetF32(p, pricefield::Low)),
          close(rec::GetF32(p, pricefield::Close)),
          volume(rec::GetI32(p, pricefield::Volume)),
          adjFactor(rec::GetF32(p, pricefield::AdjFactor)) {}
};

// The characters "yyyymm" of a date as one number that orders as the text does.
inline std::uint64_t MonthKey(const char* date) {
    std::uint64_t k = 0;
    for (int i = 0; i < 6; ++i) k = (k << 8) | static_cast<unsigned char>(date[i]);
    return k;
}
constexpr std::uint64_t kBlankMonth = 0x202020202020;  // six blanks

// Weekdays of the records in file order. Within the month of the date last
// looked up, the weekday follows from the day difference, so the calendar is
// consulted once a month; any other text is looked up, and fails as it would.
class Weekdays {
public:
    int Of(std::string_view date) {
        if (MonthKey(date.data()) == month_) {
            const char a = date[6], b = date[7];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '9') {
                const int d = (a - '0') * 10 + (b - '0');
                if (d >= 1 && d <= monthLength_) return (weekday_ - 1 + d - day_ + 35) % 7 + 1;
            }
        }
        weekday_ = WeekdayOf(date);  // throws for a date that is not a real day
        month_ = MonthKey(date.data());
        const std::int32_t serial = DaySerialOf(date);
        day_ = (date[6] - '0') * 10 + (date[7] - '0');
        const std::string next = YmdOf(serial - day_ + 32);  // a day of the next month
        monthLength_ = DaySerialOf(next.substr(0, 6) + "01") - (serial - day_ + 1);
        return weekday_;
    }

private:
    std::uint64_t month_ = kBlankMonth;
    int day_ = 0, weekday_ = 0, monthLength_ = 0;
};

// Empties the bars from `from` on: blank date, zero prices and volume.
void ClearBars(std::vector<Bar>& bars, size_t from) {
    for (size_t k = from; k < bars.size(); ++k) {
        Bar& b = bars[k];
        b.Date = FixedText<8>();
        b.Open = b.High = b.Low = b.Close = 0;
        b.Volume = 0;
        b.AdjRecord = 0;
    }
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s > std::numeric_limits<std::int32_t>::max() ||
        s < std::numeric_limits<std::int32_t>::min())
        throw VbError(err::Overflow);
    return static_cast<std::int32_t>(s);
}

// The records of one week or month gathered so far.
struct PeriodTotals {
    float open = 0, high = 0, low = kLowStart;
    bool lowFound = false;  // a non-zero low (or close) was found
    FixedText<8> lastDate;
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
    PeriodLoader(BarSeries& c, std::int16_t recType, bool monthly, bool volumeWanted,
                 VolumeStats& stats)
        : c_(c), recType_(recType), monthly_(monthly), volumeWanted_(volumeWanted), stats_(stats) {}

    void Gather(const DayRecord& r, std::int16_t recNo) {
        if (p_.open == 0) p_.open = r.open;
        p_.lastDate = r.date;
        // Shares and indices span their highs and lows; the close-only types their closes.
        const float hi = recType_ > 3 ? r.high : r.close;
        const float lo = recType_ > 3 ? r.low : r.close;
        if (hi > p_.high) p_.high = hi;
        if (lo != 0 && lo < p_.low) {
            p_.low = lo;
            p_.lowFound = true;
        }
        p_.lastClose = r.close;
        if (r.close != 0) lastNonZeroClose_ = r.close;
        p_.volume = CheckedAdd(p_.volume, monthly_ ? r.volume / 100 : r.volume);
        p_.adjRecord = r.adjFactor != 0 ? recNo : 0;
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
        if (volumeWanted_ && b.Volume != 0) stats_.Add(b.Volume);
        p_.Empty();
    }

private:
    BarSeries& c_;
    std::int16_t recType_;
    bool monthly_;
    bool volumeWanted_;
    VolumeStats& stats_;
    PeriodTotals p_;
    float lastNonZeroClose_ = 0;  // kept across periods
};

}  // namespace

void LoadPriceData(const LoadRequest& request, const RecordFile& priceFile, BarSeries& c,
                   PriceRecord& lastRead) {
    const std::int16_t recType = request.RecType;
    const bool volumeWanted = request.VolumeWanted;

    // Whole records only: a part record at the end of the file is not counted.
    const std::int32_t fileCount = priceFile.Count();
    if (fileCount > kMaxRecords16) throw VbError(err::Overflow);
    c.RecordCount = static_cast<std::int16_t>(fileCount);

    c.VolAvg = 0;
    c.VolMax = 0;
    c.VolMin = 100000000;
    c.PriceHigh = -100000;
    c.PriceLow = 100000;

    const std::int16_t first = request.FirstRecord;
    const std::int16_t last = request.PriceCount;
    if (first < 1 || last < first) throw VbError(err::SubscriptOutOfRange);
    c.FirstRecord = first;
    c.PriceCount = last;
    const int n = last - first + 1;
    c.BarCount = static_cast<std::int16_t>(n - 1);
    // The series is dimensioned afresh: every bar is written or emptied below
    // (in place, so that a reused series allocates nothing).
    c.Bars.resize(n);

    const Period period = request.period;
    if (period == Period::Other) {
        // Unknown period: the series stays empty.
        ClearBars(c.Bars, 0);
        c.LoadRecordNo = 0;
        return;
    }
    const bool weekly = period == Period::Weekly;
    const bool monthly = period == Period::Monthly;

    // Fields are read straight from the file's bytes; the record buffer gets
    // the last record read.
    VolumeStats stats;
    size_t filled = 0;  // bars written so far
    std::string data;
    int current = -1;  // index of the record being read
    auto keepLastRecord = [&] {
        if (current >= 0)
            DecodePriceRecord(data.data() + static_cast<size_t>(current) * kPriceRecordLength,
                              lastRead);
    };
    try {
        c.LoadRecordNo = first;
        data = priceFile.ReadRange(first, n);
        // Records past the end of the file read as zeros.
        if (data.size() < static_cast<size_t>(n) * kPriceRecordLength)
            data.resize(static_cast<size_t>(n) * kPriceRecordLength, '\0');
        const char* const bytes = data.data();

        if (period == Period::Daily) {
            Bar* const bars = c.Bars.data();
            float priceHigh = c.PriceHigh, priceLow = c.PriceLow;
            for (int j = 0; j < n; ++j) {
                current = j;
                const auto i = static_cast<std::int16_t>(first + j);
                const DayRecord r(bytes + static_cast<size_t>(j) * kPriceRecordLength);
                Bar& b = bars[j];
                b.AdjRecord = r.adjFactor != 0 ? i : 0;
                b.Date = r.date;
                b.Volume = r.volume;
                if (r.close == 0 && j > 0) {
                    // No trade: the bar stands at the previous bar's close.
                    const float prev = bars[j - 1].Close;
                    b.Open = b.High = b.Low = b.Close = prev;
                } else {
                    b.Open = r.open;
                    b.High = r.high;
                    b.Low = r.low;
                    b.Close = r.close;
                }
                if (r.high == 0 && recType > 3) b.Open = b.High = b.Low = b.Close;

                if (r.high == 0 || recType == 3) {
                    if (r.close > priceHigh) priceHigh = r.close;
                } else if (r.high > priceHigh) {
                    priceHigh = r.high;
                }
                if (r.low == 0 || recType == 3) {
                    if (r.close != 0 && r.close < priceLow) priceLow = r.close;
                } else if (r.low < priceLow) {
                    priceLow = r.low;
                }
                if (volumeWanted && r.volume != 0) stats.Add(r.volume);
            }
            filled = static_cast<size_t>(n);
            c.PriceHigh = priceHigh;
            c.PriceLow = priceLow;
        } else {
            PeriodLoader loader(c, recType, monthly, volumeWanted, stats);
            Weekdays weekdays;
            int k = -1;
            int rememberedDay = 0;  // weekday of the previous record; 0 after a bar is written
            std::uint64_t rememberedMonth = kBlankMonth;  // "yyyymm" of the previous record
            for (int j = 0; j < n; ++j) {
                current = j;
                const auto i = static_cast<std::int16_t>(first + j);
                c.LoadRecordNo = i;
                const DayRecord r(bytes + static_cast<size_t>(j) * kPriceRecordLength);
                bool newBar;
                int day = 0;
                if (weekly) {
                    day = weekdays.Of(r.date);
                    newBar = day < rememberedDay;
                } else {
                    const std::uint64_t month = MonthKey(r.date.data());
                    newBar = rememberedMonth != kBlankMonth && month > rememberedMonth;
                    rememberedMonth = month;
                }
                if (newBar) {
                    loader.Write(++k);
                    filled = static_cast<size_t>(k) + 1;
                }
                loader.Gather(r, i);
                // The record that opens a bar leaves no weekday behind, so a week of
                // one record joins the next week's bar.
                if (weekly) rememberedDay = newBar ? 0 : day;
            }
            if (loader.InProgress()) {
                loader.Write(++k);
                filled = static_cast<size_t>(k) + 1;
            }
            c.BarCount = static_cast<std::int16_t>(k);
        }
    } catch (...) {
        ClearBars(c.Bars, filled);
        keepLastRecord();
        throw;
    }
    keepLastRecord();
    // Weekly and monthly series leave the elements above BarCount empty.
    ClearBars(c.Bars, filled);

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

}  // namespace vorn
