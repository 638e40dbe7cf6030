// The Stochastic's steps two bars per instruction in SSE2: each lane does
// what the plain step (StochasticSteps.h) does to one bar, in the same IEEE
// operations rounded to nearest; a last odd bar takes the plain step.

#include "oscillators/StochasticSteps.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>
#endif

namespace vorn::stochastic {

#if defined(__SSE2__)

namespace {

// Two floats from any address, widened to double.
inline __m128d WidenTwo(const float* p) {
    double bits;
    std::memcpy(&bits, p, sizeof bits);
    return _mm_cvtps_pd(_mm_castpd_ps(_mm_set_sd(bits)));
}
// Two doubles narrowed to float, to any address.
inline void StoreTwo(float* p, __m128d v) {
    _mm_storel_pi(reinterpret_cast<__m64*>(p), _mm_cvtpd_ps(v));
}

// windows::RoundedLong of two lanes, as two 32-bit whole numbers in the low
// half; `fits` loses the lanes where it would set `bad`.
inline __m128i RoundedLongs(__m128d v, __m128d& fits) {
    const __m128d sign = _mm_set1_pd(-0.0), two52 = _mm_set1_pd(windows::kTwo52);
    const __m128d whole = _mm_sub_pd(_mm_add_pd(_mm_andnot_pd(sign, v), two52), two52);
    const __m128d r = _mm_or_pd(whole, _mm_and_pd(sign, v));
    const __m128d ok = _mm_and_pd(_mm_cmple_pd(_mm_set1_pd(-2147483648.0), r),
                                  _mm_cmple_pd(r, _mm_set1_pd(2147483647.0)));
    fits = _mm_and_pd(fits, ok);
    return _mm_cvttpd_epi32(_mm_and_pd(ok, r));
}
inline void StoreTwo(std::int32_t* p, __m128i v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
}
// All lanes set: nothing lost yet.
inline __m128d AllFit() {
    return _mm_castsi128_pd(_mm_set1_epi32(-1));
}
inline int Refused(__m128d fits) {
    return _mm_movemask_pd(fits) == 3 ? 0 : 1;
}

// 100 x num / range, or 100 x num where the range is 0.
inline __m128d ShareOf(__m128d num, __m128d range) {
    const __m128d none = _mm_cmpeq_pd(range, _mm_setzero_pd());
    const __m128d by = _mm_or_pd(_mm_and_pd(none, _mm_set1_pd(1.0)), _mm_andnot_pd(none, range));
    return _mm_div_pd(_mm_mul_pd(_mm_set1_pd(100.0), num), by);
}

}  // namespace

int PositionsSse2(int m, const float* closes, const float* highs, const float* lows, float* nums,
                  float* ranges, std::int32_t* ks) {
    __m128d fits = AllFit();
    int t = 0;
    for (; t + 2 <= m; t += 2) {
        const __m128d lowest = WidenTwo(lows + t);
        const __m128d num = _mm_sub_pd(WidenTwo(closes + t), lowest);
        const __m128d range = _mm_sub_pd(WidenTwo(highs + t), lowest);
        StoreTwo(ks + t, RoundedLongs(ShareOf(num, range), fits));
        StoreTwo(nums + t, num);
        StoreTwo(ranges + t, range);
    }
    return Refused(fits) |
           Positions(m - t, closes + t, highs + t, lows + t, nums + t, ranges + t, ks + t);
}

int SharesSse2(int m, const float* numSums, const float* rangeSums, std::int32_t* ds,
               double* wide) {
    __m128d fits = AllFit();
    int t = 0;
    for (; t + 2 <= m; t += 2) {
        const __m128i d =
            RoundedLongs(ShareOf(WidenTwo(numSums + t), WidenTwo(rangeSums + t)), fits);
        StoreTwo(ds + t, d);
        _mm_storeu_pd(wide + t, _mm_cvtepi32_pd(d));
    }
    return Refused(fits) | Shares(m - t, numSums + t, rangeSums + t, ds + t, wide + t);
}

int MeansSse2(int m, int q, const double* dSums, std::int32_t* slows) {
    __m128d fits = AllFit();
    const __m128d by = _mm_set1_pd(q);
    int t = 0;
    for (; t + 2 <= m; t += 2)
        StoreTwo(slows + t, RoundedLongs(_mm_div_pd(_mm_loadu_pd(dSums + t), by), fits));
    return Refused(fits) | Means(m - t, q, dSums + t, slows + t);
}

#else

int PositionsSse2(int m, const float* closes, const float* highs, const float* lows, float* nums,
                  float* ranges, std::int32_t* ks) {
    return Positions(m, closes, highs, lows, nums, ranges, ks);
}
int SharesSse2(int m, const float* numSums, const float* rangeSums, std::int32_t* ds,
               double* wide) {
    return Shares(m, numSums, rangeSums, ds, wide);
}
int MeansSse2(int m, int q, const double* dSums, std::int32_t* slows) {
    return Means(m, q, dSums, slows);
}

#endif

}  // namespace vorn::stochastic
