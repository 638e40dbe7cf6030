#pragma once
// Window folds across bars. An oscillator that sums (or takes the extremes
// of) the last P terms at every bar folds each window on its own, oldest term
// first; done a window at a time that is one long chain of dependent steps
// per bar. Here several consecutive windows are folded at once, one per vector
// lane: step k adds term i + k to the window of lane i, so every window still
// sees its terms in the same order and with the same rounding as a plain loop
// would give it, bit for bit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the compiler can build code for a later instruction set inside one
// function and ask the processor what it runs, the folds (and the oscillators'
// per-bar loops) take 256-bit registers on processors with AVX2, and SSE2
// registers on the rest. FMA stays off: a fused a * b + c rounds once where
// the plain form rounds twice.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VORN_WIDE_LANES 1
#include <immintrin.h>
#define VORN_WIDE __attribute__((target("avx2")))
#else
#define VORN_WIDE_LANES 0
#endif

namespace vorn::windows {

// Windows per block: enough independent windows to hide each step's latency.
inline constexpr int kLanes = 16;
// The same with 256-bit registers.
inline constexpr int kWideLanes = 32;

// Windows per block for a kernel: its own kBlock where it has one (one with
// a single window to a register would run out of registers with the usual).
template <class K>
constexpr int BlockOf(int usual) {
    if constexpr (requires { K::kBlock; })
        return K::kBlock;
    else
        return usual;
}

// True where the processor runs AVX2 and the wide paths have not been turned
// off; AllowWideLanes(false) turns them off (tests take the SSE2 paths so).
bool WideLanes();
void AllowWideLanes(bool allowed);

#if VORN_WIDE_LANES
// Blocks of kWideLanes windows (or the kernel's own) from window 0 with the
// kernel's 256-bit form;
// gives the first window it left.
template <class Kernel, class Acc, class Term>
VORN_WIDE int FoldWide(const Term* terms, int count, int width, Acc init, Acc* out) {
    using K = typename Kernel::Wide;
    constexpr int B = BlockOf<K>(kWideLanes), W = K::kWidth, U = B / W;
    int i = 0;
    for (; i + B <= count; i += B) {
        typename K::Vec acc[U];
        for (int u = 0; u < U; ++u) acc[u] = K::Start(init);
        const Term* t = terms + i;
        for (int k = 0; k < width; ++k, ++t)
            for (int u = 0; u < U; ++u) acc[u] = K::Step(acc[u], t + u * W);
        for (int u = 0; u < U; ++u) K::Store(out + i + u * W, acc[u]);
    }
    return i;
}
#endif

// out[i] = the fold of terms[i] to terms[i + width - 1], oldest first, from
// `init`, for i from 0 to count - 1; `terms` holds count + width - 1 terms.
// The kernel's Scalar(acc, term) takes one term into one window; where SSE2
// is there, its Step does the same for the kWidth windows of a register.
template <class Acc, class Term, class Kernel>
void Fold(const Term* terms, int count, int width, Acc init, Acc* out, Kernel) {
    int i = 0;
#if VORN_WIDE_LANES
    if (count >= kWideLanes && WideLanes()) i = FoldWide<Kernel>(terms, count, width, init, out);
#endif
#if defined(__SSE2__)
    constexpr int B = BlockOf<Kernel>(kLanes), W = Kernel::kWidth, U = B / W;
    for (; i + B <= count; i += B) {
        typename Kernel::Vec acc[U];
        for (int u = 0; u < U; ++u) acc[u] = Kernel::Start(init);
        const Term* t = terms + i;
        for (int k = 0; k < width; ++k, ++t)
            for (int u = 0; u < U; ++u) acc[u] = Kernel::Step(acc[u], t + u * W);
        for (int u = 0; u < U; ++u) Kernel::Store(out + i + u * W, acc[u]);
    }
#endif
    for (; i < count; ++i) {
        Acc acc = init;
        for (int k = 0; k < width; ++k) acc = Kernel::Scalar(acc, terms[i + k]);
        out[i] = acc;
    }
}

#if defined(__SSE2__)
// Two floats from any address into the low lanes of a register.
inline __m128 LoadTwo(const float* p) {
    double bits;
    std::memcpy(&bits, p, sizeof bits);
    return _mm_castpd_ps(_mm_set_sd(bits));
}
#endif

// The kernels. Each lane of a register does exactly what Scalar does (the
// same operations in IEEE arithmetic, rounded to nearest).

// A single-precision sum taken through double: float(double(s) + t). The
// lanes hold each sum, a float, in double.
struct AddRounded {
    static float Scalar(float s, double t) {
        return static_cast<float>(static_cast<double>(s) + t);
    }
#if defined(__SSE2__)
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static Vec Start(float init) {
        return _mm_set1_pd(init);
    }
    static Vec Step(Vec s, const double* t) {
        return _mm_cvtps_pd(_mm_cvtpd_ps(_mm_add_pd(s, _mm_loadu_pd(t))));
    }
    static void Store(float* out, Vec s) {
        alignas(16) float v[4];
        _mm_store_ps(v, _mm_cvtpd_ps(s));
        out[0] = v[0];
        out[1] = v[1];
    }
#endif
#if VORN_WIDE_LANES
    struct Wide {
        static constexpr int kWidth = 4;
        using Vec = __m256d;
        VORN_WIDE static Vec Start(float init) { return _mm256_set1_pd(init); }
        VORN_WIDE static Vec Step(Vec s, const double* t) {
            return _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(s, _mm256_loadu_pd(t))));
        }
        VORN_WIDE static void Store(float* out, Vec s) { _mm_storeu_ps(out, _mm256_cvtpd_ps(s)); }
    };
#endif
};

// A single-precision sum: s + t.
struct AddFloat {
    static float Scalar(float s, float t) { return s + t; }
#if defined(__SSE2__)
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static Vec Start(float init) {
        return _mm_set1_ps(init);
    }
    static Vec Step(Vec s, const float* t) {
        return _mm_add_ps(s, _mm_loadu_ps(t));
    }
    static void Store(float* out, Vec s) {
        _mm_storeu_ps(out, s);
    }
#endif
#if VORN_WIDE_LANES
    struct Wide {
        static constexpr int kWidth = 8;
        using Vec = __m256;
        VORN_WIDE static Vec Start(float init) { return _mm256_set1_ps(init); }
        VORN_WIDE static Vec Step(Vec s, const float* t) {
            return _mm256_add_ps(s, _mm256_loadu_ps(t));
        }
        VORN_WIDE static void Store(float* out, Vec s) { _mm256_storeu_ps(out, s); }
    };
#endif
};

// A double sum of single-precision terms: s + double(t).
struct AddWide {
    static double Scalar(double s, float t) { return s + static_cast<double>(t); }
#if defined(__SSE2__)
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static Vec Start(double init) {
        return _mm_set1_pd(init);
    }
    static Vec Step(Vec s, const float* t) {
        return _mm_add_pd(s, _mm_cvtps_pd(LoadTwo(t)));
    }
    static void Store(double* out, Vec s) {
        _mm_storeu_pd(out, s);
    }
#endif
#if VORN_WIDE_LANES
    struct Wide {
        static constexpr int kWidth = 4;
        using Vec = __m256d;
        VORN_WIDE static Vec Start(double init) { return _mm256_set1_pd(init); }
        VORN_WIDE static Vec Step(Vec s, const float* t) {
            return _mm256_add_pd(s, _mm256_cvtps_pd(_mm_loadu_ps(t)));
        }
        VORN_WIDE static void Store(double* out, Vec s) { _mm256_storeu_pd(out, s); }
    };
#endif
};

// A double sum: s + t (the terms widened beforehand, once each, where they
// were single; the sum is the same as AddWide's).
struct AddDouble {
    static double Scalar(double s, double t) { return s + t; }
#if defined(__SSE2__)
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static Vec Start(double init) {
        return _mm_set1_pd(init);
    }
    static Vec Step(Vec s, const double* t) {
        return _mm_add_pd(s, _mm_loadu_pd(t));
    }
    static void Store(double* out, Vec s) {
        _mm_storeu_pd(out, s);
    }
#endif
#if VORN_WIDE_LANES
    struct Wide {
        static constexpr int kWidth = 4;
        using Vec = __m256d;
        VORN_WIDE static Vec Start(double init) { return _mm256_set1_pd(init); }
        VORN_WIDE static Vec Step(Vec s, const double* t) {
            return _mm256_add_pd(s, _mm256_loadu_pd(t));
        }
        VORN_WIDE static void Store(double* out, Vec s) { _mm256_storeu_pd(out, s); }
    };
#endif
};

// Two double sums side by side (a window's sums of two kinds of term, from
// terms that hold one of each): each lane a + t.a and b + t.b. A register
// of SSE2 holds one window; the terms load aligned.
struct alignas(16) Pair {
    double a = 0, b = 0;
};
struct AddPairs {
    static Pair Scalar(Pair s, Pair t) { return {s.a + t.a, s.b + t.b}; }
#if defined(__SSE2__)
    static constexpr int kWidth = 1, kBlock = 8;
    using Vec = __m128d;
    static Vec Start(Pair init) {
        return _mm_set_pd(init.b, init.a);
    }
    static Vec Step(Vec s, const Pair* t) {
        return _mm_add_pd(s, _mm_load_pd(&t->a));
    }
    static void Store(Pair* out, Vec s) {
        _mm_store_pd(&out->a, s);
    }
#endif
#if VORN_WIDE_LANES
    struct Wide {
        static constexpr int kWidth = 2, kBlock = 16;
        using Vec = __m256d;
        VORN_WIDE static Vec Start(Pair init) { return _mm256_set_pd(init.b, init.a, init.b, init.a); }
        VORN_WIDE static Vec Step(Vec s, const Pair* t) {
            return _mm256_add_pd(s, _mm256_loadu_pd(&t->a));
        }
        VORN_WIDE static void Store(Pair* out, Vec s) { _mm256_storeu_pd(&out->a, s); }
    };
#endif
};

// The highest and the lowest: a term replaces the extreme only when strictly
// beyond it, so no NaN ever enters (MAXPS and MINPS give their second operand
// unless the first is strictly beyond it).
template <bool Highest>
struct Extreme {
    static float Scalar(float a, float t) {
        if constexpr (Highest)
            return t > a ? t : a;
        else
            return t < a ? t : a;
    }
#if defined(__SSE2__)
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static Vec Start(float init) {
        return _mm_set1_ps(init);
    }
    static Vec Step(Vec a, const float* t) {
        if constexpr (Highest)
            return _mm_max_ps(_mm_loadu_ps(t), a);
        else
            return _mm_min_ps(_mm_loadu_ps(t), a);
    }
    static void Store(float* out, Vec a) {
        _mm_storeu_ps(out, a);
    }
#endif
#if VORN_WIDE_LANES
    struct Wide {
        static constexpr int kWidth = 8;
        using Vec = __m256;
        VORN_WIDE static Vec Start(float init) { return _mm256_set1_ps(init); }
        VORN_WIDE static Vec Step(Vec a, const float* t) {
            if constexpr (Highest)
                return _mm256_max_ps(_mm256_loadu_ps(t), a);
            else
                return _mm256_min_ps(_mm256_loadu_ps(t), a);
        }
        VORN_WIDE static void Store(float* out, Vec a) { _mm256_storeu_ps(out, a); }
    };
#endif
};
using Highest = Extreme<true>;
using Lowest = Extreme<false>;

// ---- Per-bar loops. ----

// A loop body the compiler builds inline wherever it is called (below: once
// for each instruction set).
#define VORN_INLINE __attribute__((always_inline))

#if VORN_WIDE_LANES
template <class Body>
VORN_WIDE auto RunWide(Body body) {
    return body();
}
#endif

// Runs `body`, a lambda marked VORN_INLINE whose loops take one bar after
// another without branches, built for AVX2 where WideLanes(), as the build
// has it elsewhere; the compiler takes several bars per instruction in both.
// The body should capture by value (a loop bound read through a reference
// may change with every store, as far as the compiler can tell) and keep its
// counters in locals.
template <class Body>
auto Run(Body body) {
#if VORN_WIDE_LANES
    if (WideLanes()) return RunWide(body);
#endif
    return body();
}

// The whole-number conversions without branches, so that a loop of them
// takes several bars at once. Each gives what its counterpart in
// platform/Numbers.h gives, and sets `bad` where that one would throw, or
// (the rounded-down forms) where the value would not fit 16 bits; the value
// given then is of no use.
inline constexpr double kTwo52 = 4503599627370496.0;
// CLng: rounded to a whole number, halves to even (adding 2^52 and taking it
// away again does that below 2^52; from 2^52 on the value does not fit).
inline std::int32_t RoundedLong(double v, int& bad) {
    const double r = std::copysign((std::fabs(v) + kTwo52) - kTwo52, v);
    const bool ok = (r >= -2147483648.0) & (r <= 2147483647.0);
    bad |= !ok;
    return static_cast<std::int32_t>(ok ? r : 0.0);
}
#if defined(__SSE2__)
// RoundedLong of two lanes, as two 32-bit whole numbers in the low half;
// `fits` loses the lanes where it would set `bad`. The compiler leaves the
// plain form's loops one bar at a time where SSE2 is all it may use.
inline __m128i RoundedLongs(__m128d v, __m128d& fits) {
    const __m128d sign = _mm_set1_pd(-0.0), two52 = _mm_set1_pd(kTwo52);
    const __m128d whole = _mm_sub_pd(_mm_add_pd(_mm_andnot_pd(sign, v), two52), two52);
    const __m128d r = _mm_or_pd(whole, _mm_and_pd(sign, v));
    const __m128d ok = _mm_and_pd(_mm_cmple_pd(_mm_set1_pd(-2147483648.0), r),
                                  _mm_cmple_pd(r, _mm_set1_pd(2147483647.0)));
    fits = _mm_and_pd(fits, ok);
    return _mm_cvttpd_epi32(_mm_and_pd(ok, r));
}
// All lanes set: nothing lost yet.
inline __m128d AllFit() {
    return _mm_castsi128_pd(_mm_set1_epi32(-1));
}
inline bool AllFitted(__m128d fits) {
    return _mm_movemask_pd(fits) == 3;
}
#endif
// CInt: the same within 16 bits.
inline std::int16_t RoundedInt(double v, int& bad) {
    const double r = std::copysign((std::fabs(v) + kTwo52) - kTwo52, v);
    const bool ok = (r >= -32768.0) & (r <= 32767.0);
    bad |= !ok;
    return static_cast<std::int16_t>(static_cast<std::int32_t>(ok ? r : 0.0));
}
// Int, as a 16-bit whole number: the largest whole value not above v, for v
// from -32768 up to (not including) 32768.
inline std::int16_t RoundedDown(double v, int& bad) {
    const bool ok = (v >= -32768.0) & (v < 32768.0);
    bad |= !ok;
    const double s = ok ? v : 0.0;
    const std::int32_t t = static_cast<std::int32_t>(s);  // towards zero
    return static_cast<std::int16_t>(t - (static_cast<double>(t) > s ? 1 : 0));
}

// Per-thread working storage of at least n elements, kept from call to call,
// so a computation allocates only when it meets a longer series than before.
// `Slot` tells apart the buffers one computation uses at the same time.
template <class T, int Slot>
T* Scratch(std::size_t n) {
    thread_local std::vector<T> buffer;
    if (buffer.size() < n) buffer.resize(n);
    return buffer.data();
}

}  // namespace vorn::windows
