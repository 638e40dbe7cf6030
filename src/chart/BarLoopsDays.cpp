// The plain daily loop: one bar per record, each record's four prices
// taken as one vector. BarLoopsDaysWide.cpp gives the same eight records at
// a time.

#include "chart/BarLoops.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chart/BarLoopsRecord.h"

namespace vorn::barloops {

namespace {

// A record is full when its four prices are finite numbers and its high, low
// and close are not 0: when each price's doubled bits (the sign dropped),
// less 0 for the open and 1 for the others, lie below those of infinity less
// the same.
constexpr std::uint32_t kInfinity2 = 0xff000000u;
constexpr PriceBits kPartial = {0, 1, 1, 1};
inline bool IsFull(PriceBits x) {
#if defined(__SSE2__)
    // The unsigned comparison as a signed one of the values with their top
    // bits turned over (adding 2^31 does that), and one mask test.
    constexpr std::uint32_t kTop = 0x80000000u;
    const __m128i flipped = std::bit_cast<__m128i>(kTop - kPartial);
    const __m128i limit = std::bit_cast<__m128i>((kInfinity2 - kPartial) ^ kTop);
    const __m128i y = _mm_add_epi32(_mm_slli_epi32(std::bit_cast<__m128i>(x), 1), flipped);
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(limit, y))) == 0xf;
#else
    const auto bad = ((x << 1) - kPartial) >= (kInfinity2 - kPartial);
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const auto badHalves = std::bit_cast<Halves>(bad);
    return (badHalves[0] | badHalves[1]) == 0;
#endif
}

}  // namespace

// One bar per record. Cannot fail. Volume statistics are counted whether
// or not they are wanted (the caller drops them).
void LoadDaysPlain(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                   Extremes& ext, VolumeStats& stats) {
    // An advance/decline series' extremes come from the closes; shares and
    // indices without a high stand at the close.
    const bool closeOnly = RecordTypeOf(recType) == RecordType::AdvanceDecline;
    const bool spanOfClose = HasPriceSpans(RecordTypeOf(recType));
    // Extremes of the full records (all four prices finite, high, low and
    // close not 0), lane by lane; the others are taken one by one.
    Prices highs = {-100000, -100000, -100000, -100000};
    Prices lows = {kLowStart, kLowStart, kLowStart, kLowStart};
    float high = ext.high, low = ext.low;
    std::int64_t sum = 0;
    std::int32_t count = 0, vmin = stats.min, vmax = stats.max;
    // The record's first 28 bytes (date, four prices, volume) lie as a
    // bar's do: a full record is copied as it stands, 32 bytes, and its
    // AdjRecord written over the factor's first half.
    static_assert(std::is_trivially_copyable_v<Bar> && sizeof(Bar) == 32);
    static_assert(
        offsetof(Bar, Date) == pricefield::Date && offsetof(Bar, Open) == pricefield::Open &&
        offsetof(Bar, High) == pricefield::High && offsetof(Bar, Low) == pricefield::Low &&
        offsetof(Bar, Close) == pricefield::Close && offsetof(Bar, Volume) == pricefield::Volume &&
        offsetof(Bar, AdjRecord) == pricefield::AdjFactor);
    for (int j = 0; j < n; ++j) {
        const char* const p = bytes + static_cast<size_t>(j) * kPriceRecordLength;
        Bar& b = bars[j];
        char* const out = reinterpret_cast<char*>(&b);
        std::memcpy(out, p, 16);
        std::memcpy(out + 16, p + 16, 16);
        const std::int32_t v = rec::GetI32(p, pricefield::Volume);
        b.AdjRecord = HasFactor(p) ? static_cast<std::int16_t>(first + j) : std::int16_t{0};

        const PriceBits x = PriceBitsAt(p);
        if (IsFull(x)) [[likely]] {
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

}  // namespace vorn::barloops
