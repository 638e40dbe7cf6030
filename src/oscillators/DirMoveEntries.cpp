/*
 * Fills +DI, -DI, DX and ADX bar by bar from the windows' summed ratios; this plain path runs when
 * the four-lane version gives false.
 */
#include "oscillators/DirMoveEntries.h"

#include <cstdlib>

#include "platform/Numbers.h"

namespace vorn::dirmove {

void Entries(int n, int p, int q, const windows::Pair* sums, DirMoveBar* o) {
    const float a = static_cast<float>(2.0 / (q + 1));
    float adx = 0;
    for (int i = p; i < n; ++i) {
        DirMoveBar& d = o[i];
        d.PlusDI = static_cast<std::int16_t>(Int(sums[i - p].a / p * 100));
        d.MinusDI = static_cast<std::int16_t>(Int(sums[i - p].b / p * 100));
        const int both = d.PlusDI + d.MinusDI;
        d.DX = both != 0 ? static_cast<std::int16_t>(std::abs(
                               Int(static_cast<double>(d.PlusDI - d.MinusDI) / both * 100)))
                         : std::int16_t{0};
        d.ADX = 0;

        // The ADX starts from the mean DX of the q bars after bar p, then
        // smooths bar by bar.
        const int after = i - p;
        // Bar p + q seeds the ADX with the mean DX of bars p + 1 to p + q but keeps its own entry
        // 0; later bars blend in their DX with weight a (q = 10 gives 2/11).
        if (after == q) {
            double sum = 0;
            for (int j = p + 1; j <= i; ++j) sum += o[j].DX;
            adx = static_cast<float>(sum / q);
        } else if (after > q) {
            adx = static_cast<float>(a * static_cast<double>(d.DX) + (1.0 - a) * adx);
            d.ADX = CInt(adx);
        }
    }
}

}  // namespace vorn::dirmove
