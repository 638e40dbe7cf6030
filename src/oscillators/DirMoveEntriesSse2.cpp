// The Directional Movement's entries four bars at a time in SSE2: each lane
// does what the plain loop (DirMoveEntries.cpp) does to one bar.

#include "oscillators/DirMoveEntries.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorn::dirmove {

#if defined(__SSE2__)

namespace {

// The loop below writes whole entries.
static_assert(sizeof(DirMoveBar) == 16 && offsetof(DirMoveBar, PlusDI) == 8 &&
              offsetof(DirMoveBar, ADX) == 14);

// Four bars' doubles, two to a register. Each operation does to every lane
// what the plain code does to one bar (the same IEEE operations, rounded to
// nearest), so the lanes give, bit for bit, what a loop over the bars gives.
struct Quad {
    __m128d lo, hi;
};

inline Quad Splat(double v) {
    const __m128d r = _mm_set1_pd(v);
    return {r, r};
}
inline void Store(double* p, Quad v) {
    _mm_storeu_pd(p, v.lo);
    _mm_storeu_pd(p + 2, v.hi);
}
inline Quad operator+(Quad a, Quad b) {
    return {_mm_add_pd(a.lo, b.lo), _mm_add_pd(a.hi, b.hi)};
}
inline Quad operator-(Quad a, Quad b) {
    return {_mm_sub_pd(a.lo, b.lo), _mm_sub_pd(a.hi, b.hi)};
}
inline Quad operator*(Quad a, Quad b) {
    return {_mm_mul_pd(a.lo, b.lo), _mm_mul_pd(a.hi, b.hi)};
}
inline Quad operator/(Quad a, Quad b) {
    return {_mm_div_pd(a.lo, b.lo), _mm_div_pd(a.hi, b.hi)};
}
// A mask: all bits set in a lane where a < b.
inline Quad Less(Quad a, Quad b) {
    return {_mm_cmplt_pd(a.lo, b.lo), _mm_cmplt_pd(a.hi, b.hi)};
}
inline Quad And(Quad m, Quad a) {
    return {_mm_and_pd(m.lo, a.lo), _mm_and_pd(m.hi, a.hi)};
}
// a > b ? a : b (MAXPD).
inline Quad Larger(Quad a, Quad b) {
    return {_mm_max_pd(a.lo, b.lo), _mm_max_pd(a.hi, b.hi)};
}
inline Quad Abs(Quad a) {
    const __m128d sign = _mm_set1_pd(-0.0);
    return {_mm_andnot_pd(sign, a.lo), _mm_andnot_pd(sign, a.hi)};
}
// Towards zero, for values that fit 32 bits; `whole` gets them as four
// 32-bit whole numbers.
inline Quad Truncated(Quad a, __m128i& whole) {
    const __m128i lo = _mm_cvttpd_epi32(a.lo), hi = _mm_cvttpd_epi32(a.hi);
    whole = _mm_unpacklo_epi64(lo, hi);
    return {_mm_cvtepi32_pd(lo), _mm_cvtepi32_pd(hi)};
}

// How far the ADX's smoothing runs behind the indicators in the loop below.
constexpr int kLag = 8;

}  // namespace

// The ratios are not below 0, so neither are the sums nor the indicators:
// Int is the whole part there, and DX, the rounded-down share, lies between
// -100 and 100 before it is made positive.
//
// The ADX starts from the mean DX of the q bars after bar p, then smooths
// bar by bar, each step waiting for the one before; it runs in the same
// loop a few bars behind the indicators, so that the processor does their
// work while each step waits. The smoothed values stay between 0 and 100 (as
// DX does), where CInt is the sum with 2^52 and back.
bool EntriesSse2(int n, int p, int q, const float* upRatios, const float* downRatios,
                 const windows::Pair* sums, double* terms, DirMoveBar* o) {
    const float a = static_cast<float>(2.0 / (q + 1));
    const double rest = 1.0 - a;
    const int firstAdx = p + q + 1;
    const Quad period = Splat(p), hundred = Splat(100.0), one = Splat(1.0);
    const Quad limit = Splat(32768.0), weight = Splat(a);
    __m128d fits = _mm_castsi128_pd(_mm_set1_epi32(-1));
    int j = firstAdx;  // the next bar to smooth
    float adx = 0;
    double low = 0, high = 0;
    auto smooth = [&](int upTo) {
        if (j < upTo && j == firstAdx) {
            double sum = 0;
            for (int i = p + 1; i < firstAdx; ++i) sum += o[i].DX;
            adx = static_cast<float>(sum / q);
        }
        for (; j < upTo; ++j) {
            adx = static_cast<float>(terms[j] + rest * adx);
            const double v = adx;
            low = std::min(low, v);
            high = std::max(high, v);
            o[j].ADX = static_cast<std::int16_t>((v + windows::kTwo52) - windows::kTwo52);
        }
    };
    for (int t = p; t < n; t += kStep) {
        // The windows' sums: up in each pair's first lane, down in its second.
        const double* const w = &sums[t - p].a;
        const __m128d w0 = _mm_load_pd(w), w1 = _mm_load_pd(w + 2), w2 = _mm_load_pd(w + 4),
                      w3 = _mm_load_pd(w + 6);
        const Quad upSum = {_mm_unpacklo_pd(w0, w1), _mm_unpacklo_pd(w2, w3)};
        const Quad downSum = {_mm_unpackhi_pd(w0, w1), _mm_unpackhi_pd(w2, w3)};
        const Quad upShare = upSum / period * hundred;
        const Quad downShare = downSum / period * hundred;
        const Quad fit = And(Less(upShare, limit), Less(downShare, limit));
        fits = _mm_and_pd(fits, _mm_and_pd(fit.lo, fit.hi));
        __m128i plusDI, minusDI, dxs, whole;
        const Quad plus = Truncated(upShare, plusDI), minus = Truncated(downShare, minusDI);
        // DX is 0 when both are: 0 / 1 rounds down to 0.
        const Quad share = (plus - minus) / Larger(plus + minus, one) * hundred;
        const Quad towardsZero = Truncated(share, whole);
        const Quad dx = Abs(towardsZero - And(Less(share, towardsZero), one));
        Truncated(dx, dxs);
        Store(terms + t, weight * dx);

        // The four entries, the ADX 0 until the smoothing reaches them.
        const __m128i di = _mm_packs_epi32(plusDI, minusDI);
        const __m128i pairs = _mm_unpacklo_epi16(di, _mm_unpackhi_epi64(di, di));
        const __m128i dxAdx = _mm_unpacklo_epi16(_mm_packs_epi32(dxs, dxs), _mm_setzero_si128());
        const __m128i ints01 = _mm_unpacklo_epi32(pairs, dxAdx);
        const __m128i ints23 = _mm_unpackhi_epi32(pairs, dxAdx);
        const __m128 ups = _mm_loadu_ps(upRatios + t), downs = _mm_loadu_ps(downRatios + t);
        const __m128i ratios01 = _mm_castps_si128(_mm_unpacklo_ps(ups, downs));
        const __m128i ratios23 = _mm_castps_si128(_mm_unpackhi_ps(ups, downs));
        __m128i* const to = reinterpret_cast<__m128i*>(o + t);
        const int here = n - t;
        _mm_storeu_si128(to, _mm_unpacklo_epi64(ratios01, ints01));
        if (here > 1) _mm_storeu_si128(to + 1, _mm_unpackhi_epi64(ratios01, ints01));
        if (here > 2) _mm_storeu_si128(to + 2, _mm_unpacklo_epi64(ratios23, ints23));
        if (here > 3) _mm_storeu_si128(to + 3, _mm_unpackhi_epi64(ratios23, ints23));

        smooth(std::min(n, t + kStep - kLag));
    }
    smooth(n);
    return _mm_movemask_pd(fits) == 3 && low >= 0 && high <= 100;
}

#else

bool EntriesSse2(int, int, int, const float*, const float*, const windows::Pair*, double*,
                 DirMoveBar*) {
    return false;
}

#endif

}  // namespace vorn::dirmove
