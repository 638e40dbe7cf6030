// The folds of WindowFolds.h several windows at once, one window per vector
// lane, in SSE2 registers and, where the processor has AVX2, in 256-bit ones.
// Each lane does exactly what the kind's Step does to one window (the same
// IEEE operations, rounded to nearest, no multiply-add), so every window
// comes out as FoldPlain gives it, bit for bit.

#include "oscillators/WindowFolds.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>
#endif
#if VORN_WIDE_LANES
#include <immintrin.h>
#endif

namespace vorn::windows {

namespace {

#if defined(__SSE2__)

// Each kind's step on a register of kWidth windows: Start fills the windows
// with the starting value, Step takes the next term into each (the terms of
// the kWidth windows lie one after another), Store writes the windows out.
// The register is passed by reference, which keeps the calling convention
// of the 256-bit forms out of the functions built for SSE2.
// kBlock, where given, is the number of windows in a block.
template <class Kind>
struct Sse2;
template <class Kind>
struct Avx2;

// Two floats from any address into the low lanes of a register.
inline __m128 LoadTwo(const float* p) {
    double bits;
    std::memcpy(&bits, p, sizeof bits);
    return _mm_castpd_ps(_mm_set_sd(bits));
}

// The sums in double, each rounded to float and back after every term.
template <>
struct Sse2<AddRounded> {
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static void Start(Vec& acc, float init) { acc = _mm_set1_pd(init); }
    static void Step(Vec& s, const double* t) {
        s = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_add_pd(s, _mm_loadu_pd(t))));
    }
    static void Store(float* out, const Vec& s) {
        alignas(16) float v[4];
        _mm_store_ps(v, _mm_cvtpd_ps(s));
        out[0] = v[0];
        out[1] = v[1];
    }
};

template <>
struct Sse2<AddFloat> {
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static void Start(Vec& acc, float init) { acc = _mm_set1_ps(init); }
    static void Step(Vec& s, const float* t) { s = _mm_add_ps(s, _mm_loadu_ps(t)); }
    static void Store(float* out, const Vec& s) { _mm_storeu_ps(out, s); }
};

template <>
struct Sse2<AddWide> {
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static void Start(Vec& acc, double init) { acc = _mm_set1_pd(init); }
    static void Step(Vec& s, const float* t) { s = _mm_add_pd(s, _mm_cvtps_pd(LoadTwo(t))); }
    static void Store(double* out, const Vec& s) { _mm_storeu_pd(out, s); }
};

template <>
struct Sse2<AddDouble> {
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static void Start(Vec& acc, double init) { acc = _mm_set1_pd(init); }
    static void Step(Vec& s, const double* t) { s = _mm_add_pd(s, _mm_loadu_pd(t)); }
    static void Store(double* out, const Vec& s) { _mm_storeu_pd(out, s); }
};

// One window to a register, its two sums side by side; the terms load aligned.
template <>
struct Sse2<AddPairs> {
    static constexpr int kWidth = 1, kBlock = 8;
    using Vec = __m128d;
    static void Start(Vec& acc, Pair init) { acc = _mm_set_pd(init.b, init.a); }
    static void Step(Vec& s, const Pair* t) { s = _mm_add_pd(s, _mm_load_pd(&t->a)); }
    static void Store(Pair* out, const Vec& s) { _mm_store_pd(&out->a, s); }
};

// MAXPS and MINPS give their second operand unless the first is strictly
// beyond it: the term replaces the extreme only then.
template <bool Highest>
struct Sse2<Extreme<Highest>> {
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static void Start(Vec& acc, float init) { acc = _mm_set1_ps(init); }
    static void Step(Vec& a, const float* t) {
        if constexpr (Highest)
            a = _mm_max_ps(_mm_loadu_ps(t), a);
        else
            a = _mm_min_ps(_mm_loadu_ps(t), a);
    }
    static void Store(float* out, const Vec& a) { _mm_storeu_ps(out, a); }
};

#endif

#if VORN_WIDE_LANES

template <>
struct Avx2<AddRounded> {
    static constexpr int kWidth = 4;
    using Vec = __m256d;
    VORN_WIDE static void Start(Vec& acc, float init) { acc = _mm256_set1_pd(init); }
    VORN_WIDE static void Step(Vec& s, const double* t) {
        s = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(s, _mm256_loadu_pd(t))));
    }
    VORN_WIDE static void Store(float* out, const Vec& s) {
        _mm_storeu_ps(out, _mm256_cvtpd_ps(s));
    }
};

template <>
struct Avx2<AddFloat> {
    static constexpr int kWidth = 8;
    using Vec = __m256;
    VORN_WIDE static void Start(Vec& acc, float init) { acc = _mm256_set1_ps(init); }
    VORN_WIDE static void Step(Vec& s, const float* t) { s = _mm256_add_ps(s, _mm256_loadu_ps(t)); }
    VORN_WIDE static void Store(float* out, const Vec& s) { _mm256_storeu_ps(out, s); }
};

template <>
struct Avx2<AddWide> {
    static constexpr int kWidth = 4;
    using Vec = __m256d;
    VORN_WIDE static void Start(Vec& acc, double init) { acc = _mm256_set1_pd(init); }
    VORN_WIDE static void Step(Vec& s, const float* t) {
        s = _mm256_add_pd(s, _mm256_cvtps_pd(_mm_loadu_ps(t)));
    }
    VORN_WIDE static void Store(double* out, const Vec& s) { _mm256_storeu_pd(out, s); }
};

template <>
struct Avx2<AddDouble> {
    static constexpr int kWidth = 4;
    using Vec = __m256d;
    VORN_WIDE static void Start(Vec& acc, double init) { acc = _mm256_set1_pd(init); }
    VORN_WIDE static void Step(Vec& s, const double* t) {
        s = _mm256_add_pd(s, _mm256_loadu_pd(t));
    }
    VORN_WIDE static void Store(double* out, const Vec& s) { _mm256_storeu_pd(out, s); }
};

// Two windows to a register.
template <>
struct Avx2<AddPairs> {
    static constexpr int kWidth = 2, kBlock = 16;
    using Vec = __m256d;
    VORN_WIDE static void Start(Vec& acc, Pair init) {
        acc = _mm256_set_pd(init.b, init.a, init.b, init.a);
    }
    VORN_WIDE static void Step(Vec& s, const Pair* t) {
        s = _mm256_add_pd(s, _mm256_loadu_pd(&t->a));
    }
    VORN_WIDE static void Store(Pair* out, const Vec& s) { _mm256_storeu_pd(&out->a, s); }
};

template <bool Highest>
struct Avx2<Extreme<Highest>> {
    static constexpr int kWidth = 8;
    using Vec = __m256;
    VORN_WIDE static void Start(Vec& acc, float init) { acc = _mm256_set1_ps(init); }
    VORN_WIDE static void Step(Vec& a, const float* t) {
        if constexpr (Highest)
            a = _mm256_max_ps(_mm256_loadu_ps(t), a);
        else
            a = _mm256_min_ps(_mm256_loadu_ps(t), a);
    }
    VORN_WIDE static void Store(float* out, const Vec& a) { _mm256_storeu_ps(out, a); }
};

#endif

#if defined(__SSE2__)

// Windows per block for a register form: its own kBlock where it has one (one
// with a single window to a register would run out of registers with the
// usual), else `usual`.
template <class L>
constexpr int BlockOf(int usual) {
    if constexpr (requires { L::kBlock; })
        return L::kBlock;
    else
        return usual;
}

// Blocks of windows from window 0 in the register form L, `usual` windows to
// a block unless L says otherwise: step k takes term i + k into window i of
// every register of the block. Gives the first window it left.
template <class L, int Usual, class Kind>
VORN_INLINE inline int Blocks(const typename Kind::Term* terms, int count, int width,
                              typename Kind::Acc init, typename Kind::Acc* out) {
    constexpr int B = BlockOf<L>(Usual), W = L::kWidth, U = B / W;
    int i = 0;
    for (; i + B <= count; i += B) {
        typename L::Vec acc[U];
        for (int u = 0; u < U; ++u) L::Start(acc[u], init);
        const typename Kind::Term* t = terms + i;
        for (int k = 0; k < width; ++k, ++t)
            for (int u = 0; u < U; ++u) L::Step(acc[u], t + u * W);
        for (int u = 0; u < U; ++u) L::Store(out + i + u * W, acc[u]);
    }
    return i;
}

#endif

#if VORN_WIDE_LANES
template <class Kind>
VORN_WIDE int WideBlocks(const typename Kind::Term* terms, int count, int width,
                         typename Kind::Acc init, typename Kind::Acc* out) {
    return Blocks<Avx2<Kind>, kWideLanes, Kind>(terms, count, width, init, out);
}
#endif

}  // namespace

template <class Kind>
int FoldLanes(const typename Kind::Term* terms, int count, int width, typename Kind::Acc init,
              typename Kind::Acc* out) {
    int done = 0;
#if VORN_WIDE_LANES
    if (count >= kWideLanes && WideLanes()) done = WideBlocks<Kind>(terms, count, width, init, out);
#endif
#if defined(__SSE2__)
    done += Blocks<Sse2<Kind>, kLanes, Kind>(terms + done, count - done, width, init, out + done);
#else
    (void)terms, (void)count, (void)width, (void)init, (void)out;
#endif
    return done;
}

template int FoldLanes<AddRounded>(const double*, int, int, float, float*);
template int FoldLanes<AddFloat>(const float*, int, int, float, float*);
template int FoldLanes<AddWide>(const float*, int, int, double, double*);
template int FoldLanes<AddDouble>(const double*, int, int, double, double*);
template int FoldLanes<AddPairs>(const Pair*, int, int, Pair, Pair*);
template int FoldLanes<Highest>(const float*, int, int, float, float*);
template int FoldLanes<Lowest>(const float*, int, int, float, float*);

}  // namespace vorn::windows
