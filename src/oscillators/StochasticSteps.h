#pragma once
// The Stochastic's per-bar steps over the list of its computed bars: %K, %D
// and slow %D from the windows' prices and sums, each a plain loop (built
// inline, so that the compiler takes several bars per instruction where it
// can) and the same two bars per instruction in SSE2 (StochasticStepsSse2.cpp),
// for processors without AVX2, where the compiler leaves the plain loops one
// bar at a time. Both give the same values bit for bit, and the same refusal.

#include <cstdint>

#include "oscillators/WindowFolds.h"

namespace vorn::stochastic {

// Where a close lies in its window, before rounding: the close less the
// lowest, the range, and %K unrounded (100 x num / range, or 100 x num when
// the range is 0; a division by 1 changes nothing).
struct Position {
    double num, range, k;
};
inline Position PositionOf(float close, float hi, float lo) {
    const double num = static_cast<double>(close) - lo;
    const double range = static_cast<double>(hi) - lo;
    return {num, range, 100 * num / (range == 0 ? 1.0 : range)};
}

// Num, Range and %K (rounded, halves to even) of m windows from their
// closes, highest and lowest prices. Gives 1 where a %K does not fit 32 bits
// (CLng would throw), else 0.
VORN_INLINE inline int Positions(int m, const float* __restrict closes,
                                 const float* __restrict highs, const float* __restrict lows,
                                 float* __restrict nums, float* __restrict ranges,
                                 std::int32_t* __restrict ks) {
    int refused = 0;
    for (int t = 0; t < m; ++t) {
        const Position at = PositionOf(closes[t], highs[t], lows[t]);
        ks[t] = windows::RoundedLong(at.k, refused);
        nums[t] = static_cast<float>(at.num);
        ranges[t] = static_cast<float>(at.range);
    }
    return refused;
}

// %D of m windows from their sums of Num and Range: 100 x numSum / rangeSum,
// or 100 x numSum where rangeSum is 0, rounded; each also into `wide` as a
// double. Gives 1 where one does not fit 32 bits.
VORN_INLINE inline int Shares(int m, const float* __restrict numSums,
                              const float* __restrict rangeSums, std::int32_t* __restrict ds,
                              double* __restrict wide) {
    int refused = 0;
    for (int t = 0; t < m; ++t) {
        const double s2 = rangeSums[t];
        ds[t] = windows::RoundedLong(100.0 * numSums[t] / (s2 == 0 ? 1.0 : s2), refused);
        wide[t] = ds[t];
    }
    return refused;
}

// Slow %D of m windows from their sums of q %D: the sum / q, rounded. Gives
// 1 where one does not fit 32 bits.
VORN_INLINE inline int Means(int m, int q, const double* __restrict dSums,
                             std::int32_t* __restrict slows) {
    int refused = 0;
    for (int t = 0; t < m; ++t) slows[t] = windows::RoundedLong(dSums[t] / q, refused);
    return refused;
}

// The same steps in SSE2 (without SSE2, the plain ones).
int PositionsSse2(int m, const float* closes, const float* highs, const float* lows, float* nums,
                  float* ranges, std::int32_t* ks);
int SharesSse2(int m, const float* numSums, const float* rangeSums, std::int32_t* ds, double* wide);
int MeansSse2(int m, int q, const double* dSums, std::int32_t* slows);

}  // namespace vorn::stochastic
