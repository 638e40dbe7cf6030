#include "chart/BarSeries.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/Context.h"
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

    void Add(ChartState& c, std::int32_t v) {
        ++count;
        if (v < c.VolMin) c.VolMin = v;
        if (v > c.VolMax) c.VolMax = v;
        sum += v;
    }
};

// Copies a date into a bar's date, in place when the lengths match (every
// bar of a reused series), so that a load allocates nothing per bar.
inline void CopyDate(std::string& to, const std::string& from) {
    if (to.size() == 8 && from.size() == 8)
        std::memcpy(to.data(), from.data(), 8);
    else
        to = from;
}

// The six characters "yyyymm" of a date, for the monthly break.
struct MonthKey {
    char text[6] = {' ', ' ', ' ', ' ', ' ', ' '};

    void Set(const std::string& date) {
        for (size_t i = 0; i < 6; ++i) text[i] = i < date.size() ? date[i] : ' ';
    }
    bool IsBlank() const {
        for (char ch : text)
            if (ch != ' ') return false;
        return true;
    }
    // Greater as text (byte by byte).
    bool Greater(const MonthKey& o) const {
        for (size_t i = 0; i < 6; ++i) {
            const auto a = static_cast<unsigned char>(text[i]);
            const auto b = static_cast<unsigned char>(o.text[i]);
            if (a != b) return a > b;
        }
        return false;
    }
};

// Weekdays of the records in file order. The weekday of a date in the same
// month as the last date looked up follows from the day difference, so the
// calendar is consulted once a month; a day beyond the month's length, or
// anything but a plain digit pair, is looked up, so invalid dates fail as
// they would there.
class Weekdays {
public:
    int Of(const std::string& date) {
        if (date.size() == 8 && known_ && SameMonth(date)) {
            const char a = date[6], b = date[7];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '9') {
                const int day = (a - '0') * 10 + (b - '0');
                if (day >= 1 && day <= monthLength_)
                    return ((weekday_ - 1 + day - day_) % 7 + 7) % 7 + 1;
            }
        }
        weekday_ = WeekdayOf(date);
        // A date that has a weekday is eight digits of a real day.
        known_ = date.size() == 8;
        if (known_) {
            std::memcpy(month_, date.data(), 6);
            day_ = Digits(date, 6, 2);
            const int year = Digits(date, 0, 4), month = Digits(date, 4, 2);
            monthLength_ = DaySerial(year, month + 1, 1) - DaySerial(year, month, 1);
        }
        return weekday_;
    }

private:
    static int Digits(const std::string& s, size_t from, size_t count) {
        int v = 0;
        for (size_t i = from; i < from + count; ++i) v = v * 10 + (s[i] - '0');
        return v;
    }
    bool SameMonth(const std::string& date) const {
        for (size_t i = 0; i < 6; ++i)
            if (date[i] != month_[i]) return false;
        return true;
    }

    bool known_ = false;
    char month_[6] = {};
    int day_ = 0;          // day of the month looked up
    int weekday_ = 0;      // its weekday
    int monthLength_ = 0;  // days in that month
};

// Empties the bars from `from` on: blank date, zero prices and volume.
void ClearBars(std::vector<Bar>& bars, size_t from) {
    static const std::string kBlankDate(8, ' ');
    for (size_t k = from; k < bars.size(); ++k) {
        Bar& b = bars[k];
        CopyDate(b.Date, kBlankDate);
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
        : c_(c), recType_(recType), monthly_(monthly), volumeWanted_(volumeWanted), stats_(stats) {}

    void Gather(const PriceRecord& r, std::int16_t recNo) {
        if (p_.open == 0) p_.open = r.Open;
        CopyDate(p_.lastDate, r.Date);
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
        CopyDate(b.Date, p_.lastDate);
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
    // The series is dimensioned afresh: every bar is written or emptied below
    // (in place, so that a reused series allocates nothing).
    c.Bars.resize(n);

    const bool daily = period == "A";
    const bool weekly = period == "W";
    const bool monthly = period == "M";
    if (!daily && !weekly && !monthly) {
        // Unknown period: the series stays empty.
        ClearBars(c.Bars, 0);
        c.LoadRecordNo = 0;
        return;
    }

    // Records are decoded into a local buffer; the shared buffer gets the last
    // one read.
    PriceRecord r = ctx.data.PriceRec;
    VolumeStats stats;
    size_t filled = 0;  // bars written so far
    try {
        c.LoadRecordNo = first;
        std::string data = priceFile.ReadRange(first, n);
        // Records past the end of the file read as zeros.
        if (data.size() < static_cast<size_t>(n) * kPriceRecordLength)
            data.resize(static_cast<size_t>(n) * kPriceRecordLength, '\0');

        if (daily) {
            Bar* const bars = c.Bars.data();
            for (int j = 0; j < n; ++j) {
                const auto i = static_cast<std::int16_t>(first + j);
                c.LoadRecordNo = i;
                DecodePriceRecord(data.data() + static_cast<size_t>(j) * kPriceRecordLength, r);
                Bar& b = bars[j];
                b.AdjRecord = r.AdjFactor != 0 ? i : 0;
                CopyDate(b.Date, r.Date);
                b.Volume = r.Volume;
                if (r.Close == 0 && j > 0) {
                    // No trade: the bar stands at the previous bar's close.
                    const float prev = bars[j - 1].Close;
                    b.Open = b.High = b.Low = b.Close = prev;
                } else {
                    b.Open = r.Open;
                    b.High = r.High;
                    b.Low = r.Low;
                    b.Close = r.Close;
                }
                if (r.High == 0 && recType > 3) b.Open = b.High = b.Low = b.Close;
                filled = static_cast<size_t>(j) + 1;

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
            Weekdays weekdays;
            int k = -1;
            int rememberedDay = 0;     // weekday of the previous record; 0 after a bar is written
            MonthKey rememberedMonth;  // "yyyymm" of the previous record
            for (int j = 0; j < n; ++j) {
                const auto i = static_cast<std::int16_t>(first + j);
                c.LoadRecordNo = i;
                DecodePriceRecord(data.data() + static_cast<size_t>(j) * kPriceRecordLength, r);
                bool newBar;
                int day = 0;
                if (weekly) {
                    day = weekdays.Of(r.Date);
                    newBar = day < rememberedDay;
                } else {
                    MonthKey month;
                    month.Set(r.Date);
                    newBar = !rememberedMonth.IsBlank() && month.Greater(rememberedMonth);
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
        ctx.data.PriceRec = r;
        throw;
    }
    ctx.data.PriceRec = r;
    // Weekly and monthly series leave the elements above BarCount empty.
    ClearBars(c.Bars, filled);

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
