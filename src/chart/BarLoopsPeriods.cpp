// The plain weekly and monthly loop: each record gathered into its
// period's totals, a bar written when a record opens the next period.
// BarLoopsMonthsWide.cpp gives the months eight records at a time.

#include "chart/BarLoops.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "chart/BarLoopsRecord.h"
#include "platform/Dates.h"
#include "platform/Errors.h"

namespace vorn::barloops {

namespace {

using Stop = PeriodStop;

// The eight characters of a date as one number that orders as the text does.
inline std::uint64_t DateKey(const char* record) {
    const auto* b = reinterpret_cast<const unsigned char*>(record + pricefield::Date);
    return std::uint64_t{b[0]} << 56 | std::uint64_t{b[1]} << 48 | std::uint64_t{b[2]} << 40 |
           std::uint64_t{b[3]} << 32 | std::uint64_t{b[4]} << 24 | std::uint64_t{b[5]} << 16 |
           std::uint64_t{b[6]} << 8 | std::uint64_t{b[7]};
}
// Its "yyyymm" part.
inline std::uint64_t MonthKey(std::uint64_t dateKey) {
    return dateKey >> 16;
}
constexpr std::uint64_t kBlankMonth = 0x202020202020;  // six blanks

// Weekdays (Sunday 1 to Saturday 7) of the records in file order. The
// calendar is worked out once a month (the weekday of its first day and its
// length), from the month before when the dates run on, else from the
// digits; within the month a date's weekday is two table look-ups. A date
// that is not a real day has the weekday 0.
class Weekdays {
public:
    int Of(const char* record) {
        const std::uint64_t key = DateKey(record);
        const std::uint64_t dd = key - base_;  // the day's digits, when in the month
        if (dd < std::size(kDayOf)) {
            const int w = row_[kDayOf[dd]];
            if (w != 0) return w;
        }
        return OtherMonth(key);
    }

private:
    // The day of the two digits "dd" taken as (tens - '0') * 256 + (ones - '0'):
    // 1 to 31, else 0.
    static constexpr auto kDayOf = [] {
        std::array<std::uint8_t, 9 * 256 + 10> t{};
        for (int tens = 0; tens <= 9; ++tens)
            for (int ones = 0; ones <= 9; ++ones)
                if (const int d = tens * 10 + ones; d >= 1 && d <= 31)
                    t[static_cast<size_t>(tens * 256 + ones)] = static_cast<std::uint8_t>(d);
        return t;
    }();
    // The weekdays of a month by day, 0 for no day: one row for each weekday
    // of the first day and each length from 28 to 31, and a last row of no days.
    using Row = std::array<std::uint8_t, 32>;
    static constexpr auto kRows = [] {
        std::array<Row, 7 * 4 + 1> rows{};
        for (int first = 1; first <= 7; ++first)
            for (int length = 28; length <= 31; ++length)
                for (int d = 1; d <= length; ++d)
                    rows[static_cast<size_t>((first - 1) * 4 + length - 28)]
                        [static_cast<size_t>(d)] =
                            static_cast<std::uint8_t>((first + d - 2) % 7 + 1);
        return rows;
    }();

    // The "yyyymm" key of a month; no key beyond the year 9999.
    static std::uint64_t KeyOf(int y, int m) {
        if (y > 9999) return ~std::uint64_t{0};
        auto digit = [](int v) { return static_cast<std::uint64_t>('0' + v % 10); };
        return digit(y / 1000) << 40 | digit(y / 100) << 32 | digit(y / 10) << 24 | digit(y) << 16 |
               digit(m / 10) << 8 | digit(m);
    }

    // Enters month m of year y, whose "yyyymm" is `monthKey`.
    void Enter(int y, int m, int firstWeekday, std::uint64_t monthKey) {
        year_ = y;
        month_ = m;
        firstWeekday_ = firstWeekday;
        length_ = DaysInMonth(y, m);
        base_ = monthKey << 16 | 0x3030;  // "yyyymm00"
        row_ = kRows[static_cast<size_t>((firstWeekday - 1) * 4 + length_ - 28)].data();
    }

    // The "mm" of months 1 to 12 as key digits.
    static constexpr auto kMonthDigits = [] {
        std::array<std::uint16_t, 13> t{};
        for (int m = 1; m <= 12; ++m)
            t[static_cast<size_t>(m)] =
                static_cast<std::uint16_t>((('0' + m / 10) << 8) | ('0' + m % 10));
        return t;
    }();

    // A date outside the month of the last one (or no day of it). Rare, so
    // kept out of the loops over the records.
    [[gnu::noinline]] int OtherMonth(std::uint64_t key) {
        if (year_ != 0) {
            // The dates run on into the next month: its first day follows the
            // last day of this one. Within a year its key is this one's with
            // the next month's digits.
            const bool december = month_ == 12;
            const int y = december ? year_ + 1 : year_;
            const int m = december ? 1 : month_ + 1;
            const std::uint64_t next = december ? KeyOf(y, m)
                                                : (MonthKey(base_) & ~std::uint64_t{0xffff}) |
                                                      kMonthDigits[static_cast<size_t>(m)];
            if (MonthKey(key) == next) {
                Enter(y, m, (firstWeekday_ - 1 + length_) % 7 + 1, next);
                const std::uint64_t dd = key - base_;
                return dd < std::size(kDayOf) ? row_[kDayOf[dd]] : 0;
            }
        }
        int digit[8];
        for (int i = 0; i < 8; ++i) {
            digit[i] = static_cast<int>((key >> (56 - 8 * i)) & 0xff) - '0';
            if (digit[i] < 0 || digit[i] > 9) return 0;
        }
        const int y = digit[0] * 1000 + digit[1] * 100 + digit[2] * 10 + digit[3];
        const int m = digit[4] * 10 + digit[5];
        const int d = digit[6] * 10 + digit[7];
        if (y < 100 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return 0;
        Enter(y, m, WeekdayOf(y, m, 1), MonthKey(key));
        return row_[d];
    }

    std::uint64_t base_ = ~std::uint64_t{0};  // no month yet
    const std::uint8_t* row_ = kRows.back().data();
    int year_ = 0, month_ = 0, firstWeekday_ = 0, length_ = 0;
};

// One bar per week or month. Returns the number of bars written; a failure
// (a date that is no day, a weekly volume beyond 32 bits) throws VbError with
// `stop` telling where, and leaves only the bars written before it.
//
// Each record is gathered into the period's totals, kept in registers (the
// calendar calls out only at a change of month), and the bar is written when
// a record opens the next period. Weekly: a record opens a bar when its
// weekday is lower than the remembered one, which is the previous record's
// weekday, or 0 after a bar: the record that opens a bar leaves no weekday
// behind, so a week of one record joins the next week's bar. Monthly: a
// record opens a bar when its "yyyymm" is greater, as text, than the previous
// record's, unless that is blank.
template <bool Monthly>
int LoadPeriods(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                Stop& stop) {
    // Shares and indices span highs and lows, the others closes.
    const bool spansPrices = HasPriceSpans(RecordTypeOf(recType));

    // The period's totals: highs from 0, non-zero lows from 100000 and the
    // last non-zero prices (kept across periods), lane by lane; the volume,
    // with every sum so far moved up by 2^31 and or-ed into `beyond`, whose
    // upper half so shows a sum beyond 32 bits.
    const Prices zero = {0, 0, 0, 0};
    const Prices lowStart = {kLowStart, kLowStart, kLowStart, kLowStart};
    Prices highs = zero, lows = lowStart, lastNonZero = zero;
    std::int64_t volume = 0;
    std::uint64_t beyond = 0;
    int periodStart = 0;  // index of the period's first record
    int k = 0;            // bars written

    // Writes the period's bar, records periodStart to end - 1.
    auto write = [&](int end) __attribute__((always_inline)) {
        if (beyond >> 32 != 0) CheckPeriodVolume<Monthly>(bytes, periodStart, end, k, stop);
        const float open = PeriodOpen(bytes, periodStart, end);
        const char* const last = RecordAt(bytes, end - 1);
        const float carried = lastNonZero[kClose];
        const float high = spansPrices ? highs[kHigh] : highs[kClose];
        const float low = spansPrices ? lows[kLow] : lows[kClose];
        FillPeriodBar(bars[k++], last, recType, open, high, low, carried,
                      static_cast<std::int32_t>(volume),
                      static_cast<std::int16_t>(first + end - 1));
        highs = zero;
        lows = lowStart;
        volume = 0;
        beyond = 0;
        periodStart = end;
    };

    Weekdays weekdays;
    int rememberedDay = 0;
    std::uint64_t rememberedMonth = kBlankMonth;
    for (int j = 0; j < n; ++j) {
        const char* const p = RecordAt(bytes, j);
        bool opens;
        if constexpr (Monthly) {
            const std::uint64_t month = MonthKey(DateKey(p));
            opens = rememberedMonth != kBlankMonth && month > rememberedMonth;
            rememberedMonth = month;
        } else {
            const int day = weekdays.Of(p);
            if (day == 0) {
                // The records before it were gathered first.
                if (beyond >> 32 != 0) CheckPeriodVolume<Monthly>(bytes, periodStart, j, k, stop);
                stop = {j, k};
                throw VbError(err::TypeMismatch);
            }
            opens = day < rememberedDay;
            rememberedDay = opens ? 0 : day;
        }
        if (opens) write(j);  // never at the first record
        const Prices px = Finite(PriceBitsAt(p));
        highs = px > highs ? px : highs;
        const Prices nonZero = px != zero ? px : lowStart;
        lows = nonZero < lows ? nonZero : lows;
        lastNonZero = px != zero ? px : lastNonZero;
        volume += PeriodVolume<Monthly>(p);
        beyond |= static_cast<std::uint64_t>(volume) + 0x80000000u;
    }
    write(n);
    return k;
}

}  // namespace

int LoadPeriodsPlain(bool monthly, const char* bytes, int n, std::int16_t first,
                     std::int16_t recType, Bar* bars, PeriodStop& stop) {
    return monthly ? LoadPeriods<true>(bytes, n, first, recType, bars, stop)
                   : LoadPeriods<false>(bytes, n, first, recType, bars, stop);
}

}  // namespace vorn::barloops
