// The daily loop eight records at a time in 256-bit registers: the bars,
// extremes and volume statistics of LoadDaysPlain (BarLoopsDays.cpp), bit for
// bit.

#include "chart/BarLoops.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "chart/BarLoopsRecord.h"
#include "chart/BarLoopsWide.h"

namespace vorn::barloops {

#if VORN_BAR_LOOPS_WIDE

// Eight records at a time: each record's first 32 bytes are copied to its
// bar and turned, eight records together, into one vector per field (open,
// high, low, close, volume, factor). Extremes of the full records and the
// volume statistics are kept lane by lane, which gives what the plain loop
// gives: a maximum or minimum of numbers that are neither zero nor NaN, and
// sums of whole numbers, do not depend on the order they are taken in. The
// records that are not full go through the plain loop's steps one by one, in
// file order, after their block is stored. No multiply-add is used, so no
// rounding can differ.
__attribute__((target("avx2"))) void LoadDaysWide(const char* bytes, int n, std::int16_t first,
                                                  std::int16_t recType, Bar* bars, Extremes& ext,
                                                  VolumeStats& stats) {
    const bool closeOnly = RecordTypeOf(recType) == RecordType::AdvanceDecline;
    const bool spanOfClose = HasPriceSpans(RecordTypeOf(recType));
    static_assert(std::is_trivially_copyable_v<Bar> && sizeof(Bar) == 32);
    static_assert(
        offsetof(Bar, Date) == pricefield::Date && offsetof(Bar, Open) == pricefield::Open &&
        offsetof(Bar, Close) == pricefield::Close && offsetof(Bar, Volume) == pricefield::Volume &&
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
            for (int i = 0; i < 8; ++i)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r[i]);
        } else {
            for (int i = 0; i < live; ++i)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r[i]);
        }

        const RecordFields f = FieldsOf(r);
        const __m256i open = f.open, hi = f.high, lo = f.low, close = f.close;
        const __m256i volume = f.volume, factor = f.factor;

        const __m256i full =
            _mm256_and_si256(_mm256_and_si256(InRange8(open, flippedOpen, limitOpen),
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
        sumHigh =
            _mm256_add_epi64(sumHigh, _mm256_cvtepi32_epi64(_mm256_extracti128_si256(volume, 1)));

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

#else

void LoadDaysWide(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                  Extremes& ext, VolumeStats& stats) {
    LoadDaysPlain(bytes, n, first, recType, bars, ext, stats);
}

#endif

}  // namespace vorn::barloops
