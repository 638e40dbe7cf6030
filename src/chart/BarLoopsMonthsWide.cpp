// The monthly loop eight records at a time in 256-bit registers: the bars of
// LoadPeriodsPlain (BarLoopsPeriods.cpp) for months, bit for bit, and its
// failure at the same record.

#include "chart/BarLoops.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "chart/BarLoopsRecord.h"
#include "chart/BarLoopsWide.h"
#include "platform/Errors.h"

namespace vorn::barloops {

#if VORN_BAR_LOOPS_WIDE

namespace {

using Stop = PeriodStop;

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

    // Writes the bar of records periodStart to end - 1, of the given highest
    // and lowest prices, volume and whether a volume was negative.
    void Write(int end, float high, float low, std::int64_t volume, bool negative) {
        // Without a negative volume the sums only grow: the last is the largest.
        if (negative || volume > std::numeric_limits<std::int32_t>::max())
            CheckPeriodVolume<true>(bytes, periodStart, end, k, stop);
        const float open = PeriodOpen(bytes, periodStart, end);
        // The close carried on is the period's last non-zero one, else the one before.
        for (int j = end - 1; j >= periodStart; --j) {
            const float c = PriceAt(RecordAt(bytes, j), pricefield::Close);
            if (c != 0) {
                carried = c;
                break;
            }
        }
        const char* const last = RecordAt(bytes, end - 1);
        FillPeriodBar(bars[k++], last, recType, open, high, low, carried,
                      static_cast<std::int32_t>(volume),
                      static_cast<std::int16_t>(first + end - 1));
        periodStart = end;
    }
};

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
        const __m256i in =
            _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(to), laneNo),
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
        volumeLow =
            _mm256_add_epi64(volumeLow, _mm256_cvtepi32_epi64(_mm256_castsi256_si128(recent)));
        volumeHigh = _mm256_add_epi64(volumeHigh,
                                      _mm256_cvtepi32_epi64(_mm256_extracti128_si256(recent, 1)));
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

}  // namespace

// The plain loop's periods in one pass, eight records at a time: the
// records are loaded, the ones that open a bar found while they are at
// hand, and their high (or close), non-zero low (or close) and volume turned
// into one vector each; the lanes of the open period are kept, lane by lane,
// until a record opens the next one.
__attribute__((target("avx2"))) int LoadMonthsWide(const char* bytes, int n, std::int16_t first,
                                                   std::int16_t recType, Bar* bars, Stop& stop) {
    const bool spansPrices = HasPriceSpans(RecordTypeOf(recType));
    MonthWriter out{bytes, first, recType, bars, stop};
    // The "yyyy" and "mm" bytes of the record before the block, in every
    // lane (blank before the first).
    __m256i rememberedYear = _mm256_set1_epi32(0x20202020),
            rememberedMonth = _mm256_set1_epi32(0x2020);
    const __m256i swap32 = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3,
                                            2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    const __m256i swap16 =
        _mm256_setr_epi8(1, 0, -1, -1, 5, 4, -1, -1, 9, 8, -1, -1, 13, 12, -1, -1, 1, 0, -1, -1, 5,
                         4, -1, -1, 9, 8, -1, -1, 13, 12, -1, -1);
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
        const RecordFields f = FieldsOf(r);
        // The records that open a bar (bit i for record i): those whose
        // "yyyymm" is greater, as text, than the record before's, unless
        // that is blank. A month changes about every twenty records: most
        // blocks hold one month, the one the record before was in, which the
        // bytes show without their order.
        const __m256i yyyy = f.yyyy, mmdd = f.mmdd;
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
                _mm256_blend_epi32(_mm256_permutevar8x32_epi32(yyyy, before), rememberedYear, 1),
                swap32);
            const __m256i prevLow = _mm256_shuffle_epi8(
                _mm256_blend_epi32(_mm256_permutevar8x32_epi32(mm, before), rememberedMonth, 1),
                swap16);
            // Unsigned comparisons as signed ones of the values with their top bits turned over.
            const __m256i high = _mm256_xor_si256(keyHigh, top),
                          low = _mm256_xor_si256(keyLow, top);
            const __m256i highBefore = _mm256_xor_si256(prevHigh, top),
                          lowBefore = _mm256_xor_si256(prevLow, top);
            const __m256i later =
                _mm256_or_si256(_mm256_cmpgt_epi32(high, highBefore),
                                _mm256_and_si256(_mm256_cmpeq_epi32(keyHigh, prevHigh),
                                                 _mm256_cmpgt_epi32(low, lowBefore)));
            const __m256i blank =
                _mm256_and_si256(_mm256_cmpeq_epi32(prevHigh, _mm256_set1_epi32(0x20202020)),
                                 _mm256_cmpeq_epi32(prevLow, _mm256_set1_epi32(0x2020)));
            opens = static_cast<unsigned>(_mm256_movemask_ps(
                        _mm256_castsi256_ps(_mm256_andnot_si256(blank, later)))) &
                    ((1u << live) - 1);
            rememberedYear = _mm256_permutevar8x32_epi32(yyyy, lastLane);
            rememberedMonth = _mm256_permutevar8x32_epi32(mm, lastLane);
        }
        // Shares and indices span highs and lows, others closes.
        const __m256i h = spansPrices ? f.high : f.close, l = spansPrices ? f.low : f.close;
        const __m256i v = f.volume;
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

#else

int LoadMonthsWide(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                   PeriodStop& stop) {
    return LoadPeriodsPlain(true, bytes, n, first, recType, bars, stop);
}

#endif

}  // namespace vorn::barloops
