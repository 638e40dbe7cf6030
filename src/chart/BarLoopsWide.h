#pragma once
// The 256-bit steps both wide loops of the load take (run only where
// WideLoopsRun()). The wide loops are built where the compiler can build
// code for AVX2 inside one function on x86-64; elsewhere they are the plain
// ones.

#include <algorithm>
#include <cstring>

#include "datafiles/Records.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORN_BAR_LOOPS_WIDE 1
#include <immintrin.h>
#else
#define VORN_BAR_LOOPS_WIDE 0
#endif

#if VORN_BAR_LOOPS_WIDE

namespace vorn::barloops {

// The first 32 bytes of records j0 to j0 + 7 of the n at `bytes`, one
// record to a register; past the last record, empty ones (all zero) that
// count for nothing, copied through `tail`. Returns how many are records.
__attribute__((target("avx2"), always_inline)) inline int LoadEight(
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

// The first 32 bytes of eight records (as LoadEight gives them) field by
// field, record i in lane i: the date's "yyyy" and "mmdd", the four prices,
// the volume and the adjustment factor.
struct RecordFields {
    __m256i yyyy, mmdd, open, high, low, close, volume, factor;
};
__attribute__((target("avx2"), always_inline)) inline RecordFields FieldsOf(const __m256i (&r)[8]) {
    // Records side by side in pairs, then in fours (each half of a register
    // holds its own fields), then the halves joined.
    const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]), t1 = _mm256_unpackhi_epi32(r[0], r[1]);
    const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]), t3 = _mm256_unpackhi_epi32(r[2], r[3]);
    const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]), t5 = _mm256_unpackhi_epi32(r[4], r[5]);
    const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]), t7 = _mm256_unpackhi_epi32(r[6], r[7]);
    const __m256i f04a = _mm256_unpacklo_epi64(t0, t2), f04b = _mm256_unpacklo_epi64(t4, t6);
    const __m256i f15a = _mm256_unpackhi_epi64(t0, t2), f15b = _mm256_unpackhi_epi64(t4, t6);
    const __m256i f26a = _mm256_unpacklo_epi64(t1, t3), f26b = _mm256_unpacklo_epi64(t5, t7);
    const __m256i f37a = _mm256_unpackhi_epi64(t1, t3), f37b = _mm256_unpackhi_epi64(t5, t7);
    return {
        _mm256_permute2x128_si256(f04a, f04b, 0x20), _mm256_permute2x128_si256(f15a, f15b, 0x20),
        _mm256_permute2x128_si256(f26a, f26b, 0x20), _mm256_permute2x128_si256(f37a, f37b, 0x20),
        _mm256_permute2x128_si256(f04a, f04b, 0x31), _mm256_permute2x128_si256(f15a, f15b, 0x31),
        _mm256_permute2x128_si256(f26a, f26b, 0x31), _mm256_permute2x128_si256(f37a, f37b, 0x31)};
}

// Lanes whose doubled bits, moved by `flipped`, lie below `limit` (signed).
__attribute__((target("avx2"), always_inline)) inline __m256i InRange8(__m256i x, __m256i flipped,
                                                                       __m256i limit) {
    return _mm256_cmpgt_epi32(limit, _mm256_add_epi32(_mm256_slli_epi32(x, 1), flipped));
}

}  // namespace vorn::barloops

#endif
