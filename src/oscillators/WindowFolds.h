#pragma once
// Window folds across bars. An oscillator that sums (or takes the extremes
// of) the last P terms at every bar folds each window on its own, oldest term
// first: FoldPlain below, one long chain of dependent steps per bar. Fold
// gives the same, bit for bit, several consecutive windows at once, one per
// vector lane (WindowFoldsLanes.cpp): step k takes term i + k into the window
// of lane i, so every window still sees its terms in the same order and with
// the same rounding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where the compiler can build code for a later instruction set inside one
// function and ask the processor what it runs, the folds (and the oscillators'
// per-bar loops) take 256-bit registers on processors with AVX2, and SSE2
// registers on the rest. FMA stays off: a fused a * b + c rounds once where
// the plain form rounds twice.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VORN_WIDE_LANES 1
#define VORN_WIDE __attribute__((target("avx2")))
#else
#define VORN_WIDE_LANES 0
#endif

namespace vorn::windows {

// Windows per block of SSE2 lanes: enough independent windows to hide each
// step's latency.
inline constexpr int kLanes = 16;
// The same with 256-bit registers.
inline constexpr int kWideLanes = 32;

// True where the processor runs AVX2 and the wide paths have not been turned
// off; AllowWideLanes(false) turns them off (tests take the SSE2 paths so).
bool WideLanes();
void AllowWideLanes(bool allowed);

// ---- The folds: each kind's Step takes one term into one window. ----

// A single-precision sum taken through double: float(double(s) + t).
struct AddRounded {
    using Acc = float;
    using Term = double;
    static float Step(float s, double t) { return static_cast<float>(static_cast<double>(s) + t); }
};

// A single-precision sum: s + t.
struct AddFloat {
    using Acc = float;
    using Term = float;
    static float Step(float s, float t) { return s + t; }
};

// A double sum of single-precision terms: s + double(t).
struct AddWide {
    using Acc = double;
    using Term = float;
    static double Step(double s, float t) { return s + static_cast<double>(t); }
};

// A double sum: s + t (the terms widened beforehand, once each, where they
// were single; the sum is the same as AddWide's).
struct AddDouble {
    using Acc = double;
    using Term = double;
    static double Step(double s, double t) { return s + t; }
};

// Two double sums side by side (a window's sums of two kinds of term, from
// terms that hold one of each): a + t.a and b + t.b.
struct alignas(16) Pair {
    double a = 0, b = 0;
};
struct AddPairs {
    using Acc = Pair;
    using Term = Pair;
    static Pair Step(Pair s, Pair t) { return {s.a + t.a, s.b + t.b}; }
};

// The highest and the lowest: a term replaces the extreme only when strictly
// beyond it, so no NaN ever enters, and of equal extremes the oldest stays.
template <bool Highest>
struct Extreme {
    using Acc = float;
    using Term = float;
    static float Step(float a, float t) {
        if constexpr (Highest)
            return t > a ? t : a;
        else
            return t < a ? t : a;
    }
};
using Highest = Extreme<true>;
using Lowest = Extreme<false>;

// out[i] = the fold of terms[i] to terms[i + width - 1], oldest first, from
// `init`, for i from 0 to count - 1; `terms` holds count + width - 1 terms.
// Each window on its own.
template <class Kind>
void FoldPlain(const typename Kind::Term* terms, int count, int width, typename Kind::Acc init,
               typename Kind::Acc* out) {
    for (int i = 0; i < count; ++i) {
        typename Kind::Acc acc = init;
        for (int k = 0; k < width; ++k) acc = Kind::Step(acc, terms[i + k]);
        out[i] = acc;
    }
}

// FoldPlain of the first windows, a block of them at a time in vector lanes,
// as many whole blocks as there are (none without SSE2); gives the number of
// windows done. In WindowFoldsLanes.cpp, for the kinds above.
template <class Kind>
int FoldLanes(const typename Kind::Term* terms, int count, int width, typename Kind::Acc init,
              typename Kind::Acc* out);

// FoldPlain's windows, the blocks of them in vector lanes, the rest one by one.
template <class Kind>
void Fold(const typename Kind::Term* terms, int count, int width, typename Kind::Acc init,
          typename Kind::Acc* out, Kind) {
    const int done = FoldLanes<Kind>(terms, count, width, init, out);
    FoldPlain<Kind>(terms + done, count - done, width, init, out + done);
}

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

// CLng without a branch, so that a loop of it takes several bars at once:
// rounded to a whole number, halves to even (adding 2^52 and taking it away
// again does that below 2^52; from 2^52 on the value does not fit). Sets
// `bad` where CLng would throw; the value given then is of no use.
inline constexpr double kTwo52 = 4503599627370496.0;
inline std::int32_t RoundedLong(double v, int& bad) {
    const double r = std::copysign((std::fabs(v) + kTwo52) - kTwo52, v);
    const bool ok = (r >= -2147483648.0) & (r <= 2147483647.0);
    bad |= !ok;
    return static_cast<std::int32_t>(ok ? r : 0.0);
}

// Working storage an oscillator keeps from call to call, in a thread_local
// of its own, so that it allocates only when it meets a longer series than
// before: the first n elements of `buffer`, grown as needed.
template <class T>
T* Room(std::vector<T>& buffer, std::size_t n) {
    if (buffer.size() < n) buffer.resize(n);
    return buffer.data();
}

}  // namespace vorn::windows
