#include "chart/BarSeries.h"
#include "chart/BarLoops.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "datafiles/RecordIO.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"

namespace vorn {

namespace {

constexpr float kLowStart = 100000;
constexpr std::int32_t kVolMinStart = 100000000;

// The four prices of a record (open, high, low, close) are handled together,
// as one vector loaded straight from the file's little-endian bytes.
static_assert(std::endian::native == std::endian::little);
static_assert(pricefield::High == pricefield::Open + 4 && pricefield::Low == pricefield::Open + 8 &&
              pricefield::Close == pricefield::Open + 12);
using PriceBits = std::uint32_t __attribute__((vector_size(16)));
using Prices = float __attribute__((vector_size(16)));
constexpr int kHigh = 1, kLow = 2, kClose = 3;  // lanes (the open is lane 0)

inline PriceBits PriceBitsAt(const char* record) {
    PriceBits v;
    std::memcpy(&v, record + pricefield::Open, sizeof v);
    return v;
}
inline Prices AsPrices(PriceBits v) {
    return std::bit_cast<Prices>(v);
}

// A damaged file can hold prices that are no finite number (all exponent
// bits set): those read as 0 (no price).
constexpr std::uint32_t kExponent = 0x7f800000u;
inline Prices Finite(PriceBits v) {
    return AsPrices(v & ((v & kExponent) != kExponent));
}
inline float FiniteOf(std::uint32_t bits) {
    return (bits & kExponent) != kExponent ? std::bit_cast<float>(bits) : 0.0f;
}
inline float PriceAt(const char* record, int offset) {
    return FiniteOf(static_cast<std::uint32_t>(rec::GetI32(record, offset)));
}
// The record carries an adjustment factor (one that is not 0).
inline bool HasFactor(const char* record) {
    return (static_cast<std::uint32_t>(rec::GetI32(record, pricefield::AdjFactor)) << 1) != 0;
}

inline void SetDate(Bar& b, const char* record) {
    std::memcpy(b.Date.chars.data(), record + pricefield::Date, pricefield::DateWidth);
}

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
        for (int m = 1; m <= 12; ++m) t[static_cast<size_t>(m)] = static_cast<std::uint16_t>((('0' + m / 10) << 8) | ('0' + m % 10));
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
            const std::uint64_t next =
                december ? KeyOf(y, m)
                         : (MonthKey(base_) & ~std::uint64_t{0xffff}) | kMonthDigits[static_cast<size_t>(m)];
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

using barloops::Extremes;
using barloops::VolumeStats;

// Empties bars [from, to): blank date, zero prices and volume.
void ClearBars(std::vector<Bar>& bars, size_t from, size_t to) {
    to = std::min(to, bars.size());
    if (from < to)
        std::fill(bars.begin() + static_cast<std::ptrdiff_t>(from),
                  bars.begin() + static_cast<std::ptrdiff_t>(to), Bar());
}

// The bar of record j (at `p`) that is not full: a record without a close
// stands at the previous bar's close, and a share or index without a high
// (`spanOfClose`) at its close. Takes the record's prices into the running
// extremes, from the closes alone when `closeOnly`.
__attribute__((always_inline)) inline void LoadPartialDay(const char* p, int j, Bar* bars,
                                                          bool spanOfClose, bool closeOnly,
                                                          float& high, float& low) {
    float h = PriceAt(p, pricefield::High), l = PriceAt(p, pricefield::Low);
    const float c = PriceAt(p, pricefield::Close);
    float o = PriceAt(p, pricefield::Open), bh = h, bl = l, bc = c;
    // No trade: the bar stands at the previous bar's close.
    if (c == 0 && j > 0) o = bh = bl = bc = bars[j - 1].Close;
    if (h == 0 && spanOfClose) o = bh = bl = bc;
    Bar& b = bars[j];
    b.Open = o;
    b.High = bh;
    b.Low = bl;
    b.Close = bc;
    if (h == 0 || closeOnly) h = c;
    if (l == 0 || closeOnly) l = c;
    if (h > high) high = h;
    if (l != 0 && l < low) low = l;
}

}  // namespace

// One bar per record. Cannot fail. Volume statistics are counted whether
// or not they are wanted (the caller drops them).
void barloops::LoadDaysPlain(const char* bytes, int n, std::int16_t first, std::int16_t recType,
                             Bar* bars, Extremes& ext, VolumeStats& stats) {
    const bool closeOnly = recType == 3;   // the extremes come from the closes
    const bool spanOfClose = recType > 3;  // shares and indices without a high stand at the close
    // Extremes of the full records (all four prices finite, high, low and
    // close not 0), lane by lane; the others are taken one by one.
    Prices highs = {-100000, -100000, -100000, -100000};
    Prices lows = {kLowStart, kLowStart, kLowStart, kLowStart};
    // A record is full when each lane's doubled bits (the sign dropped) lie
    // from these up to below those of infinity: open may be 0, the other
    // prices may not.
    const PriceBits partial = {0, 1, 1, 1};
    constexpr std::uint32_t kInfinity2 = 0xff000000u;
    float high = ext.high, low = ext.low;
    std::int64_t sum = 0;
    std::int32_t count = 0, vmin = stats.min, vmax = stats.max;
    // The record's first 28 bytes (date, four prices, volume) lie as a
    // bar's do: a full record is copied as it stands, 32 bytes, and its
    // AdjRecord written over the factor's first half.
    static_assert(std::is_trivially_copyable_v<Bar> && sizeof(Bar) == 32);
    static_assert(offsetof(Bar, Date) == pricefield::Date && offsetof(Bar, Open) == pricefield::Open &&
                  offsetof(Bar, High) == pricefield::High && offsetof(Bar, Low) == pricefield::Low &&
                  offsetof(Bar, Close) == pricefield::Close &&
                  offsetof(Bar, Volume) == pricefield::Volume &&
                  offsetof(Bar, AdjRecord) == pricefield::AdjFactor);
#if defined(__SSE2__)
    constexpr std::uint32_t kTop = 0x80000000u;
    const __m128i flipped = std::bit_cast<__m128i>(PriceBits{kTop, kTop - 1, kTop - 1, kTop - 1});
    const __m128i limit = std::bit_cast<__m128i>((kInfinity2 - partial) ^ kTop);
#endif
    for (int j = 0; j < n; ++j) {
        const char* const p = bytes + static_cast<size_t>(j) * kPriceRecordLength;
        Bar& b = bars[j];
        char* const out = reinterpret_cast<char*>(&b);
        std::memcpy(out, p, 16);
        std::memcpy(out + 16, p + 16, 16);
        const std::int32_t v = rec::GetI32(p, pricefield::Volume);
        b.AdjRecord = HasFactor(p) ? static_cast<std::int16_t>(first + j) : std::int16_t{0};

        const PriceBits x = PriceBitsAt(p);
        // Doubled bits less one: a full record's lie from `partial` to below infinity's.
#if defined(__SSE2__)
        // The unsigned comparison as a signed one of the values with their
        // top bits turned over (adding 2^31 does that), and one mask test.
        const __m128i y = _mm_add_epi32(_mm_slli_epi32(std::bit_cast<__m128i>(x), 1), flipped);
        const bool full = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(limit, y))) == 0xf;
#else
        const auto bad = ((x << 1) - partial) >= (kInfinity2 - partial);
        using Halves = std::uint64_t __attribute__((vector_size(16)));
        const auto badHalves = std::bit_cast<Halves>(bad);
        const bool full = (badHalves[0] | badHalves[1]) == 0;
#endif
        if (full) [[likely]] {
            // A full record: the bar as it stands.
            const Prices px = AsPrices(x);
            highs = px > highs ? px : highs;
            lows = px < lows ? px : lows;
        } else {
            LoadPartialDay(p, j, bars, spanOfClose, closeOnly, high, low);
        }

        count += v != 0;
        sum += v;
        vmax = v > vmax ? v : vmax;
        vmin = v != 0 && v < vmin ? v : vmin;
    }
    const float fullHigh = closeOnly ? highs[kClose] : highs[kHigh];
    const float fullLow = closeOnly ? lows[kClose] : lows[kLow];
    ext.high = std::max(high, fullHigh);
    ext.low = std::min(low, fullLow);
    stats.sum += sum;
    stats.count += count;
    stats.min = vmin;
    stats.max = vmax;
}

namespace {

using Stop = barloops::PeriodStop;

// Writes a weekly or monthly bar: `last` is the period's last record, `open`
// its first non-zero open, `high` and `low` its extremes (low at kLowStart when
// no price was non-zero), `carried` the close carried on and `lastRecord` the
// number of the last record, which alone may carry an adjustment.
__attribute__((always_inline)) inline void FillPeriodBar(Bar& b, const char* last,
                                                         std::int16_t recType, float open,
                                                         float high, float low, float carried,
                                                         std::int32_t volume,
                                                         std::int16_t lastRecord) {
    const float lastClose = PriceAt(last, pricefield::Close);
    const bool lowFound = low < kLowStart;  // a non-zero low (or close) was found
    SetDate(b, last);
    if (lastClose != 0) {
        if (recType == 3) {
            b.Open = b.High = b.Low = b.Close = lastClose;
        } else {
            // A period without a non-zero high keeps the high of 0 (the bar
            // is not drawn, as a daily bar without a high is not); one
            // without a non-zero low takes the last non-zero close rather
            // than the search's start value.
            b.Open = open;
            b.High = high;
            b.Low = lowFound ? low : carried;
            b.Close = lastClose;
        }
    } else {
        b.Open = open != 0 ? open : carried;
        b.High = high != 0 ? high : carried;
        b.Low = lowFound ? low : carried;
        b.Close = carried;
    }
    b.Volume = volume;
    b.AdjRecord = HasFactor(last) ? lastRecord : std::int16_t{0};
}

// The wide monthly load's bars: a month's highs (from 0) and non-zero lows
// (from 100000) do not depend on the order its records are taken in (no NaN
// takes part, and a zero never replaces the start value), so they are
// gathered eight records at a time; what depends on the order (the open, the
// close carried on, a volume beyond 32 bits) is taken here record by record,
// as the plain load takes it.
struct MonthWriter {
    const char* bytes;
    std::int16_t first;
    std::int16_t recType;
    Bar* bars;
    Stop& stop;
    float carried = 0;    // the last non-zero close so far
    int periodStart = 0;  // index of the open period's first record
    int k = 0;            // bars written

    const char* RecordAt(int j) const { return bytes + static_cast<size_t>(j) * kPriceRecordLength; }
    std::int32_t VolumeAt(int j) const {
        // A monthly bar's volume is in hundreds.
        return rec::GetI32(RecordAt(j), pricefield::Volume) / 100;
    }

    // Fails at the record whose volume takes the sum of records periodStart
    // to end - 1 beyond 32 bits, if there is one.
    void VolumeFailure(int end) {
        std::int64_t sum = 0;
        for (int j = periodStart; j < end; ++j) {
            sum += VolumeAt(j);
            if (sum > std::numeric_limits<std::int32_t>::max() ||
                sum < std::numeric_limits<std::int32_t>::min()) {
                stop = {j, k};
                throw VbError(err::Overflow);
            }
        }
    }

    // Writes the bar of records periodStart to end - 1, of the given highest
    // and lowest prices, volume and whether a volume was negative.
    void Write(int end, float high, float low, std::int64_t volume, bool negative) {
        // Without a negative volume the sums only grow: the last is the largest.
        if (negative || volume > std::numeric_limits<std::int32_t>::max()) VolumeFailure(end);
        // The bar's open is the first non-zero open.
        float open = 0;
        for (int j = periodStart; j < end && open == 0; ++j)
            open = PriceAt(RecordAt(j), pricefield::Open);
        // The close carried on is the period's last non-zero one, else the one before.
        for (int j = end - 1; j >= periodStart; --j) {
            const float c = PriceAt(RecordAt(j), pricefield::Close);
            if (c != 0) {
                carried = c;
                break;
            }
        }
        const char* const last = RecordAt(end - 1);
        FillPeriodBar(bars[k++], last, recType, open, high, low, carried,
                      static_cast<std::int32_t>(volume), static_cast<std::int16_t>(first + end - 1));
        periodStart = end;
    }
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
    const bool spansPrices = recType > 3;  // shares and indices span highs and lows, others closes
    auto recordAt = [bytes](int j) { return bytes + static_cast<size_t>(j) * kPriceRecordLength; };
    auto volumeAt = [&](int j) {
        const std::int32_t v = rec::GetI32(recordAt(j), pricefield::Volume);
        return Monthly ? v / 100 : v;  // a monthly bar's volume is in hundreds
    };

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

    // Fails at the record whose volume takes the period's sum beyond 32 bits.
    auto volumeFailure = [&](int end) {
        std::int64_t sum = 0;
        for (int j = periodStart; j < end; ++j) {
            sum += volumeAt(j);
            if (sum > std::numeric_limits<std::int32_t>::max() ||
                sum < std::numeric_limits<std::int32_t>::min()) {
                stop = {j, k};
                throw VbError(err::Overflow);
            }
        }
    };

    // Writes the period's bar, records periodStart to end - 1.
    auto write = [&](int end) __attribute__((always_inline)) {
        if (beyond >> 32 != 0) volumeFailure(end);
        // The bar's open is the first non-zero open.
        float open = 0;
        for (int j = periodStart; j < end && open == 0; ++j)
            open = PriceAt(recordAt(j), pricefield::Open);
        const char* const last = recordAt(end - 1);
        const float carried = lastNonZero[kClose];
        const float high = spansPrices ? highs[kHigh] : highs[kClose];
        const float low = spansPrices ? lows[kLow] : lows[kClose];
        FillPeriodBar(bars[k++], last, recType, open, high, low, carried,
                      static_cast<std::int32_t>(volume), static_cast<std::int16_t>(first + end - 1));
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
        const char* const p = recordAt(j);
        bool opens;
        if constexpr (Monthly) {
            const std::uint64_t month = MonthKey(DateKey(p));
            opens = rememberedMonth != kBlankMonth && month > rememberedMonth;
            rememberedMonth = month;
        } else {
            const int day = weekdays.Of(p);
            if (day == 0) {
                // The records before it were gathered first.
                if (beyond >> 32 != 0) volumeFailure(j);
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
        volume += volumeAt(j);
        beyond |= static_cast<std::uint64_t>(volume) + 0x80000000u;
    }
    write(n);
    return k;
}

}  // namespace

int barloops::LoadPeriodsPlain(bool monthly, const char* bytes, int n, std::int16_t first,
                               std::int16_t recType, Bar* bars, PeriodStop& stop) {
    return monthly ? LoadPeriods<true>(bytes, n, first, recType, bars, stop)
                   : LoadPeriods<false>(bytes, n, first, recType, bars, stop);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

bool barloops::WideLoopsRun() {
    static const bool runs = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return runs;
}

// The first 32 bytes of records j0 to j0 + 7 of the n at `bytes`, one
// record to a register; past the last record, empty ones (all zero) that
// count for nothing, copied through `tail`. Returns how many are records.
static __attribute__((target("avx2"), always_inline)) inline int LoadEight(
    const char* bytes, int n, int j0, char (&tail)[8 * kPriceRecordLength], __m256i (&r)[8]) {
    const int live = std::min(8, n - j0);
    const char* src = bytes + static_cast<size_t>(j0) * kPriceRecordLength;
    if (live < 8) {
        std::memset(tail, 0, sizeof tail);
        std::memcpy(tail, src, static_cast<size_t>(live) * kPriceRecordLength);
        src = tail;
    }
    for (int i = 0; i < 8; ++i)
        r[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i * kPriceRecordLength));
    return live;
}

// Lanes whose doubled bits, moved by `flipped`, lie below `limit` (signed).
static __attribute__((target("avx2"), always_inline)) inline __m256i InRange8(__m256i x, __m256i flipped,
                                                                       __m256i limit) {
    return _mm256_cmpgt_epi32(limit, _mm256_add_epi32(_mm256_slli_epi32(x, 1), flipped));
}

// Eight records at a time: each record's first 32 bytes are copied to its
// bar and turned, eight records together, into one vector per field (open,
// high, low, close, volume, factor). Extremes of the full records and the
// volume statistics are kept lane by lane, which gives what the plain loop
// gives: a maximum or minimum of numbers that are neither zero nor NaN, and
// sums of whole numbers, do not depend on the order they are taken in. The
// records that are not full go through the plain loop's steps one by one, in
// file order, after their block is stored. No multiply-add is used, so no
// rounding can differ.
__attribute__((target("avx2"))) void barloops::LoadDaysWide(const char* bytes, int n,
                                                            std::int16_t first,
                                                            std::int16_t recType, Bar* bars,
                                                            Extremes& ext, VolumeStats& stats) {
    const bool closeOnly = recType == 3;
    const bool spanOfClose = recType > 3;
    static_assert(std::is_trivially_copyable_v<Bar> && sizeof(Bar) == 32);
    static_assert(offsetof(Bar, Date) == pricefield::Date && offsetof(Bar, Open) == pricefield::Open &&
                  offsetof(Bar, Close) == pricefield::Close &&
                  offsetof(Bar, Volume) == pricefield::Volume &&
                  offsetof(Bar, AdjRecord) == pricefield::AdjFactor);
    const __m256i zero = _mm256_setzero_si256();
    // The full test of the plain loop, lane by lane: doubled bits less the
    // lowest allowed, moved by 2^31 for a signed compare.
    constexpr std::uint32_t kTop = 0x80000000u, kInfinity2 = 0xff000000u;
    const __m256i flippedOpen = _mm256_set1_epi32(static_cast<int>(kTop));
    const __m256i limitOpen = _mm256_set1_epi32(static_cast<int>(kInfinity2 ^ kTop));
    const __m256i flippedPrice = _mm256_set1_epi32(static_cast<int>(kTop - 1));
    const __m256i limitPrice = _mm256_set1_epi32(static_cast<int>((kInfinity2 - 1) ^ kTop));
    const __m256 highStart = _mm256_set1_ps(-100000.0f), lowStart = _mm256_set1_ps(kLowStart);
    const __m256i noVolume = _mm256_set1_epi32(std::numeric_limits<std::int32_t>::max());

    __m256 highs = highStart, lows = lowStart;
    __m256i vmax = _mm256_set1_epi32(stats.max), vmin = _mm256_set1_epi32(stats.min);
    __m256i zeros = zero;  // less the count of zero volumes, lane by lane
    __m256i sumLow = zero, sumHigh = zero;
    float high = ext.high, low = ext.low;  // of the records that are not full

    alignas(32) char tail[8 * kPriceRecordLength];
    for (int j0 = 0; j0 < n; j0 += 8) {
        __m256i r[8];
        const int live = LoadEight(bytes, n, j0, tail, r);
        Bar* const out = bars + j0;
        if (live == 8) {
            for (int i = 0; i < 8; ++i) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r[i]);
        } else {
            for (int i = 0; i < live; ++i)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r[i]);
        }

        // Fields 2 to 7 (open, high, low, close, volume, factor) of the eight.
        const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]), t1 = _mm256_unpackhi_epi32(r[0], r[1]);
        const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]), t3 = _mm256_unpackhi_epi32(r[2], r[3]);
        const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]), t5 = _mm256_unpackhi_epi32(r[4], r[5]);
        const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]), t7 = _mm256_unpackhi_epi32(r[6], r[7]);
        const __m256i f26a = _mm256_unpacklo_epi64(t1, t3), f26b = _mm256_unpacklo_epi64(t5, t7);
        const __m256i f37a = _mm256_unpackhi_epi64(t1, t3), f37b = _mm256_unpackhi_epi64(t5, t7);
        const __m256i f04a = _mm256_unpacklo_epi64(t0, t2), f04b = _mm256_unpacklo_epi64(t4, t6);
        const __m256i f15a = _mm256_unpackhi_epi64(t0, t2), f15b = _mm256_unpackhi_epi64(t4, t6);
        const __m256i open = _mm256_permute2x128_si256(f26a, f26b, 0x20);
        const __m256i volume = _mm256_permute2x128_si256(f26a, f26b, 0x31);
        const __m256i hi = _mm256_permute2x128_si256(f37a, f37b, 0x20);
        const __m256i factor = _mm256_permute2x128_si256(f37a, f37b, 0x31);
        const __m256i lo = _mm256_permute2x128_si256(f04a, f04b, 0x31);
        const __m256i close = _mm256_permute2x128_si256(f15a, f15b, 0x31);

        const __m256i full = _mm256_and_si256(
            _mm256_and_si256(InRange8(open, flippedOpen, limitOpen),
                             InRange8(hi, flippedPrice, limitPrice)),
            _mm256_and_si256(InRange8(lo, flippedPrice, limitPrice),
                             InRange8(close, flippedPrice, limitPrice)));
        const __m256 fullMask = _mm256_castsi256_ps(full);
        const __m256 h = _mm256_castsi256_ps(closeOnly ? close : hi);
        const __m256 l = _mm256_castsi256_ps(closeOnly ? close : lo);
        highs = _mm256_max_ps(_mm256_blendv_ps(highStart, h, fullMask), highs);
        lows = _mm256_min_ps(_mm256_blendv_ps(lowStart, l, fullMask), lows);

        const __m256i none = _mm256_cmpeq_epi32(volume, zero);
        zeros = _mm256_add_epi32(zeros, none);
        vmax = _mm256_max_epi32(vmax, volume);
        vmin = _mm256_min_epi32(vmin, _mm256_or_si256(volume, _mm256_and_si256(none, noVolume)));
        sumLow = _mm256_add_epi64(sumLow, _mm256_cvtepi32_epi64(_mm256_castsi256_si128(volume)));
        sumHigh = _mm256_add_epi64(sumHigh, _mm256_cvtepi32_epi64(_mm256_extracti128_si256(volume, 1)));

        // A factor of 0 leaves its low half, the bar's AdjRecord, 0.
        const unsigned liveBits = (1u << live) - 1;
        unsigned withFactor = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(
                                  _mm256_cmpeq_epi32(_mm256_slli_epi32(factor, 1), zero)))) &
                              liveBits;
        while (withFactor != 0) {
            const int i = std::countr_zero(withFactor);
            withFactor &= withFactor - 1;
            out[i].AdjRecord = static_cast<std::int16_t>(first + j0 + i);
        }
        unsigned partial = ~static_cast<unsigned>(_mm256_movemask_ps(fullMask)) & liveBits;
        while (partial != 0) {
            const int i = std::countr_zero(partial);
            partial &= partial - 1;
            const int j = j0 + i;
            const char* const p = bytes + static_cast<size_t>(j) * kPriceRecordLength;
            LoadPartialDay(p, j, bars, spanOfClose, closeOnly, high, low);
        }
    }

    // Lane reductions: none depends on the order of the lanes.
    alignas(32) float hl[8], ll[8];
    alignas(32) std::int32_t maxl[8], minl[8], zl[8];
    alignas(32) std::int64_t sl[8];
    _mm256_store_ps(hl, highs);
    _mm256_store_ps(ll, lows);
    _mm256_store_si256(reinterpret_cast<__m256i*>(maxl), vmax);
    _mm256_store_si256(reinterpret_cast<__m256i*>(minl), vmin);
    _mm256_store_si256(reinterpret_cast<__m256i*>(zl), zeros);
    _mm256_store_si256(reinterpret_cast<__m256i*>(sl), sumLow);
    _mm256_store_si256(reinterpret_cast<__m256i*>(sl + 4), sumHigh);
    float fullHigh = -100000, fullLow = kLowStart;
    std::int32_t vmaxAll = stats.max, vminAll = stats.min;
    std::int64_t sum = 0, zeroCount = 0;
    for (int i = 0; i < 8; ++i) {
        fullHigh = hl[i] > fullHigh ? hl[i] : fullHigh;
        fullLow = ll[i] < fullLow ? ll[i] : fullLow;
        vmaxAll = std::max(vmaxAll, maxl[i]);
        vminAll = std::min(vminAll, minl[i]);
        zeroCount -= zl[i];
        sum += sl[i];
    }
    const std::int64_t lanes = (static_cast<std::int64_t>(n) + 7) / 8 * 8;
    ext.high = std::max(high, fullHigh);
    ext.low = std::min(low, fullLow);
    stats.sum += sum;
    stats.count += static_cast<std::int32_t>(lanes - zeroCount);
    stats.min = vminAll;
    stats.max = vmaxAll;
}

namespace {

// The greatest and least of eight lanes, and the sum of four: none of them
// depends on the order the lanes are taken in (lanes hold no NaN, and no
// zero but the start value).
__attribute__((target("avx2"), always_inline)) inline float Max8(__m256 v) {
    __m128 m = _mm_max_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
    m = _mm_max_ps(m, _mm_movehl_ps(m, m));
    return _mm_cvtss_f32(_mm_max_ps(m, _mm_shuffle_ps(m, m, 1)));
}
__attribute__((target("avx2"), always_inline)) inline float Min8(__m256 v) {
    __m128 m = _mm_min_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
    m = _mm_min_ps(m, _mm_movehl_ps(m, m));
    return _mm_cvtss_f32(_mm_min_ps(m, _mm_shuffle_ps(m, m, 1)));
}
__attribute__((target("avx2"), always_inline)) inline std::int64_t Sum4(__m256i v) {
    const __m128i s = _mm_add_epi64(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    return _mm_cvtsi128_si64(_mm_add_epi64(s, _mm_unpackhi_epi64(s, s)));
}

// v / 100 lane by lane, rounded toward zero as the language's division is:
// the high half of v times 2^37 / 100 (rounded up), shifted by 5, plus 1
// for a negative v.
__attribute__((target("avx2"), always_inline)) inline __m256i Div100(__m256i v) {
    const __m256i m = _mm256_set1_epi32(0x51EB851F);
    const __m256i even = _mm256_mul_epi32(v, m);
    const __m256i odd = _mm256_mul_epi32(_mm256_srli_epi64(v, 32), m);
    const __m256i high = _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA);
    return _mm256_sub_epi32(_mm256_srai_epi32(high, 5), _mm256_srai_epi32(v, 31));
}

// The open period's highs, non-zero lows, volume and whether a volume was
// negative, lane by lane.
struct PeriodLanes {
    __m256 highs, lows;
    __m256i volumeLow, volumeHigh, signs;
    // The volumes of the last blocks, in 32 bits: a volume in hundreds is
    // below 2^25 in size, so 64 of them add up within 31 bits.
    __m256i recent;
    int recentBlocks = 0;

    __attribute__((target("avx2"))) PeriodLanes()
        : highs(_mm256_setzero_ps()),
          lows(_mm256_set1_ps(kLowStart)),
          volumeLow(_mm256_setzero_si256()),
          volumeHigh(_mm256_setzero_si256()),
          signs(_mm256_setzero_si256()),
          recent(_mm256_setzero_si256()) {}

    // Lanes from..to - 1 of a block's highs, lows and volumes join.
    __attribute__((target("avx2"), always_inline)) void Gather(__m256 h, __m256 l, __m256i v,
                                                               int from, int to) {
        // Without a branch: how many lanes join changes from block to block.
        const __m256i laneNo = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i in = _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(to), laneNo),
                                            _mm256_cmpgt_epi32(laneNo, _mm256_set1_epi32(from - 1)));
        GatherAll(_mm256_and_ps(h, _mm256_castsi256_ps(in)),
                  _mm256_blendv_ps(_mm256_set1_ps(kLowStart), l, _mm256_castsi256_ps(in)),
                  _mm256_and_si256(v, in));
    }
    // All eight lanes join.
    __attribute__((target("avx2"), always_inline)) void GatherAll(__m256 h, __m256 l, __m256i v) {
        highs = _mm256_max_ps(h, highs);
        lows = _mm256_min_ps(l, lows);
        recent = _mm256_add_epi32(recent, v);
        signs = _mm256_or_si256(signs, v);
        if (++recentBlocks == 64) Widen();
    }
    // The recent volumes join the 64-bit sums.
    __attribute__((target("avx2"), always_inline)) void Widen() {
        volumeLow = _mm256_add_epi64(volumeLow, _mm256_cvtepi32_epi64(_mm256_castsi256_si128(recent)));
        volumeHigh =
            _mm256_add_epi64(volumeHigh, _mm256_cvtepi32_epi64(_mm256_extracti128_si256(recent, 1)));
        recent = _mm256_setzero_si256();
        recentBlocks = 0;
    }
    __attribute__((target("avx2"), always_inline)) std::int64_t Volume() {
        Widen();
        return Sum4(_mm256_add_epi64(volumeLow, volumeHigh));
    }
    __attribute__((target("avx2"), always_inline)) bool Negative() const {
        return _mm256_movemask_ps(_mm256_castsi256_ps(signs)) != 0;
    }
    // The period ends before record `end`: its bar is written, and the
    // lanes start afresh.
    template <class Writer>
    __attribute__((target("avx2"), always_inline)) void WriteTo(Writer& out, int end) {
        out.Write(end, Max8(highs), Min8(lows), Volume(), Negative());
        *this = PeriodLanes();
    }
};

// The plain loop's periods in one pass, eight records at a time: the
// records are loaded, the ones that open a bar found while they are at
// hand, and their high (or close), non-zero low (or close) and volume turned
// into one vector each; the lanes of the open period are kept, lane by lane,
// until a record opens the next one.
__attribute__((target("avx2"))) int LoadMonthsWideLoop(const char* bytes, int n, std::int16_t first,
                                                       std::int16_t recType, Bar* bars, Stop& stop) {
    const bool spansPrices = recType > 3;
    MonthWriter out{bytes, first, recType, bars, stop};
    // The "yyyy" and "mm" bytes of the record before the block, in every
    // lane (blank before the first).
    __m256i rememberedYear = _mm256_set1_epi32(0x20202020), rememberedMonth = _mm256_set1_epi32(0x2020);
    const __m256i swap32 = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1,
                                            0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    const __m256i swap16 = _mm256_setr_epi8(1, 0, -1, -1, 5, 4, -1, -1, 9, 8, -1, -1, 13, 12, -1, -1, 1,
                                            0, -1, -1, 5, 4, -1, -1, 9, 8, -1, -1, 13, 12, -1, -1);
    const __m256i before = _mm256_setr_epi32(7, 0, 1, 2, 3, 4, 5, 6);
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0x80000000u));
    const __m256 lowStart = _mm256_set1_ps(kLowStart);
    const __m256i exponent = _mm256_set1_epi32(0x7f800000);
    // Finite and not zero: doubled bits less one below those of infinity less one.
    constexpr std::uint32_t kTop = 0x80000000u, kInfinity2 = 0xff000000u;
    const __m256i flipped = _mm256_set1_epi32(static_cast<int>(kTop - 1));
    const __m256i limit = _mm256_set1_epi32(static_cast<int>((kInfinity2 - 1) ^ kTop));

    PeriodLanes lanes;
    alignas(32) char tail[8 * kPriceRecordLength];
    for (int j0 = 0; j0 < n; j0 += 8) {
        __m256i r[8];
        const int live = LoadEight(bytes, n, j0, tail, r);
        // Fields 3 to 6 (high, low, close, volume) of the eight.
        const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]), t1 = _mm256_unpackhi_epi32(r[0], r[1]);
        const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]), t3 = _mm256_unpackhi_epi32(r[2], r[3]);
        const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]), t5 = _mm256_unpackhi_epi32(r[4], r[5]);
        const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]), t7 = _mm256_unpackhi_epi32(r[6], r[7]);
        // The records that open a bar (bit i for record i): those whose
        // "yyyymm" is greater, as text, than the record before's, unless
        // that is blank. A month changes about every twenty records: most
        // blocks hold one month, the one the record before was in, which the
        // bytes show without their order.
        const __m256i yyyy =
            _mm256_permute2x128_si256(_mm256_unpacklo_epi64(t0, t2), _mm256_unpacklo_epi64(t4, t6), 0x20);
        const __m256i mmdd =
            _mm256_permute2x128_si256(_mm256_unpackhi_epi64(t0, t2), _mm256_unpackhi_epi64(t4, t6), 0x20);
        const __m256i monthBytes = _mm256_set1_epi32(0xffff);
        const __m256i mm = _mm256_and_si256(mmdd, monthBytes);
        const __m256i lastLane = _mm256_set1_epi32(7);
        const __m256i sameMonth = _mm256_and_si256(_mm256_cmpeq_epi32(yyyy, rememberedYear),
                                                   _mm256_cmpeq_epi32(mm, rememberedMonth));
        unsigned opens = 0;
        if (_mm256_movemask_ps(_mm256_castsi256_ps(sameMonth)) != 0xff) {
            // The "yyyy" and "mm" as numbers that order as the text does.
            const __m256i keyHigh = _mm256_shuffle_epi8(yyyy, swap32);
            const __m256i keyLow = _mm256_shuffle_epi8(mmdd, swap16);
            const __m256i prevHigh = _mm256_shuffle_epi8(
                _mm256_blend_epi32(_mm256_permutevar8x32_epi32(yyyy, before), rememberedYear, 1), swap32);
            const __m256i prevLow = _mm256_shuffle_epi8(
                _mm256_blend_epi32(_mm256_permutevar8x32_epi32(mm, before), rememberedMonth, 1), swap16);
            // Unsigned comparisons as signed ones of the values with their top bits turned over.
            const __m256i high = _mm256_xor_si256(keyHigh, top), low = _mm256_xor_si256(keyLow, top);
            const __m256i highBefore = _mm256_xor_si256(prevHigh, top), lowBefore = _mm256_xor_si256(prevLow, top);
            const __m256i later = _mm256_or_si256(
                _mm256_cmpgt_epi32(high, highBefore),
                _mm256_and_si256(_mm256_cmpeq_epi32(keyHigh, prevHigh), _mm256_cmpgt_epi32(low, lowBefore)));
            const __m256i blank = _mm256_and_si256(_mm256_cmpeq_epi32(prevHigh, _mm256_set1_epi32(0x20202020)),
                                                   _mm256_cmpeq_epi32(prevLow, _mm256_set1_epi32(0x2020)));
            opens = static_cast<unsigned>(
                        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(blank, later)))) &
                    ((1u << live) - 1);
            rememberedYear = _mm256_permutevar8x32_epi32(yyyy, lastLane);
            rememberedMonth = _mm256_permutevar8x32_epi32(mm, lastLane);
        }
        const __m256i close = _mm256_permute2x128_si256(_mm256_unpackhi_epi64(t0, t2),
                                                        _mm256_unpackhi_epi64(t4, t6), 0x31);
        const __m256i v = _mm256_permute2x128_si256(_mm256_unpacklo_epi64(t1, t3),
                                                    _mm256_unpacklo_epi64(t5, t7), 0x31);
        __m256i h = close, l = close;
        if (spansPrices) {
            h = _mm256_permute2x128_si256(_mm256_unpackhi_epi64(t1, t3),
                                          _mm256_unpackhi_epi64(t5, t7), 0x20);
            l = _mm256_permute2x128_si256(_mm256_unpacklo_epi64(t0, t2),
                                          _mm256_unpacklo_epi64(t4, t6), 0x31);
        }
        // No price that is no finite number: 0 for the highs; no zero
        // either for the lows.
        const __m256 hi = _mm256_castsi256_ps(
            _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_and_si256(h, exponent), exponent), h));
        const __m256 lo = _mm256_blendv_ps(lowStart, _mm256_castsi256_ps(l),
                                           _mm256_castsi256_ps(InRange8(l, flipped, limit)));
        const __m256i volume = Div100(v);  // in hundreds

        // Lanes past the last record (at the end) hold empty records, which
        // change no total: a block joins whole from its last bar on.
        if (opens == 0) {
            lanes.GatherAll(hi, lo, volume);
            continue;
        }
        int cut = 0;
        while (opens != 0) {
            const int i = std::countr_zero(opens);
            opens &= opens - 1;
            lanes.Gather(hi, lo, volume, cut, i);
            lanes.WriteTo(out, j0 + i);
            cut = i;
        }
        lanes.Gather(hi, lo, volume, cut, 8);
    }
    lanes.WriteTo(out, n);
    return out.k;
}

}  // namespace

int barloops::LoadMonthsWide(const char* bytes, int n, std::int16_t first, std::int16_t recType,
                             Bar* bars, PeriodStop& stop) {
    return LoadMonthsWideLoop(bytes, n, first, recType, bars, stop);
}

#else

bool barloops::WideLoopsRun() { return false; }

void barloops::LoadDaysWide(const char* bytes, int n, std::int16_t first, std::int16_t recType,
                            Bar* bars, Extremes& ext, VolumeStats& stats) {
    LoadDaysPlain(bytes, n, first, recType, bars, ext, stats);
}

int barloops::LoadMonthsWide(const char* bytes, int n, std::int16_t first, std::int16_t recType,
                             Bar* bars, PeriodStop& stop) {
    return LoadPeriodsPlain(true, bytes, n, first, recType, bars, stop);
}

#endif

namespace {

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

}  // namespace

namespace {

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
                        : barloops::LoadPeriodsPlain(monthly, bytes, n, first, recType, bars, stopped);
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
