#pragma once
// Window folds across bars. An oscillator that sums (or takes the extremes
// of) the last P terms at every bar folds each window on its own, oldest term
// first; done a window at a time that is one long chain of dependent steps
// per bar. Here several consecutive windows are folded at once, one per vector
// lane: step k adds term i + k to the window of lane i, so every window still
// sees its terms in the same order and with the same rounding as a plain loop
// would give it, bit for bit.

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorn::windows {

// Windows per block: enough independent windows to hide each step's latency.
inline constexpr int kLanes = 16;

// out[i] = the fold of terms[i] to terms[i + width - 1], oldest first, from
// `init`, for i from 0 to count - 1; `terms` holds count + width - 1 terms.
// The kernel's Scalar(acc, term) takes one term into one window; where SSE2
// is there, its Step does the same for the kWidth windows of a register.
template <class Acc, class Term, class Kernel>
void Fold(const Term* terms, int count, int width, Acc init, Acc* out, Kernel) {
    int i = 0;
#if defined(__SSE2__)
    constexpr int W = Kernel::kWidth, U = kLanes / W;
    for (; i + kLanes <= count; i += kLanes) {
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
    static Vec Start(float init) { return _mm_set1_pd(init); }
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
};

// A single-precision sum: s + t.
struct AddFloat {
    static float Scalar(float s, float t) { return s + t; }
#if defined(__SSE2__)
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static Vec Start(float init) { return _mm_set1_ps(init); }
    static Vec Step(Vec s, const float* t) { return _mm_add_ps(s, _mm_loadu_ps(t)); }
    static void Store(float* out, Vec s) { _mm_storeu_ps(out, s); }
#endif
};

// A double sum of single-precision terms: s + double(t).
struct AddWide {
    static double Scalar(double s, float t) { return s + static_cast<double>(t); }
#if defined(__SSE2__)
    static constexpr int kWidth = 2;
    using Vec = __m128d;
    static Vec Start(double init) { return _mm_set1_pd(init); }
    static Vec Step(Vec s, const float* t) {
        return _mm_add_pd(s, _mm_cvtps_pd(LoadTwo(t)));
    }
    static void Store(double* out, Vec s) { _mm_storeu_pd(out, s); }
#endif
};

// The highest and the lowest: a term replaces the extreme only when strictly
// beyond it, so no NaN ever enters (MAXPS and MINPS give their second operand
// unless the first is strictly beyond it).
struct Highest {
    static float Scalar(float a, float t) { return t > a ? t : a; }
#if defined(__SSE2__)
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static Vec Start(float init) { return _mm_set1_ps(init); }
    static Vec Step(Vec a, const float* t) { return _mm_max_ps(_mm_loadu_ps(t), a); }
    static void Store(float* out, Vec a) { _mm_storeu_ps(out, a); }
#endif
};
struct Lowest {
    static float Scalar(float a, float t) { return t < a ? t : a; }
#if defined(__SSE2__)
    static constexpr int kWidth = 4;
    using Vec = __m128;
    static Vec Start(float init) { return _mm_set1_ps(init); }
    static Vec Step(Vec a, const float* t) { return _mm_min_ps(_mm_loadu_ps(t), a); }
    static void Store(float* out, Vec a) { _mm_storeu_ps(out, a); }
#endif
};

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
