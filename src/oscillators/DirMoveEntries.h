#pragma once
// The Directional Movement's indicators of bars p on from the sums of the
// bars' ratios over their windows: the plain loop, bar by bar, and the same
// four bars at a time in SSE2 (DirMoveEntriesSse2.cpp), which gives the same
// entries bit for bit where it gives any.

#include "oscillators/OscDirMove.h"
#include "oscillators/WindowFolds.h"

namespace vorn::dirmove {

// Entries p to n - 1 of `o` (whose ratios are set) get +DI, -DI, DX and ADX
// as DirectionalMovement describes them, from `sums`: sums[w] holds the up
// (a) and down (b) ratios summed over the window of bar p + w, oldest first.
// An ADX beyond 16 bits throws VbError 6, as CInt does.
void Entries(int n, int p, int q, const windows::Pair* sums, DirMoveBar* o);

// The same, four bars at a time, writing whole entries p to n - 1 with the
// ratios of `upRatios` and `downRatios`. Those two and `sums` hold kStep - 1
// more entries past their last (sums: n - p + kStep - 1 in all), and `terms`
// (n + kStep) is working storage. Gives false where an indicator does not fit 16
// bits or an ADX leaves 0 to 100 (there Entries gives, or throws, what this
// cannot); the entries are then of no use. Without SSE2, always false.
inline constexpr int kStep = 4;
bool EntriesSse2(int n, int p, int q, const float* upRatios, const float* downRatios,
                 const windows::Pair* sums, double* terms, DirMoveBar* o);

}  // namespace vorn::dirmove
