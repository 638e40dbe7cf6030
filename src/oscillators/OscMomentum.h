#pragma once
// Momentum ("MOM"): the change of the close over P bars in hundredths of the
// price unit, drawn as the Rate of Change panel draws its rates.

#include <cstdint>
#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// The momentum of every bar: (close(i) - close(i - period)) x 100, rounded
// (halves to even), for i > period where neither close is 0; any other bar
// repeats the momentum before it (0 up to the first). All 0 for a period
// below 1. `out` gets one entry per bar (its storage is reused). A momentum
// beyond 32 bits throws VbError 6.
void Momentum(std::span<const Bar> bars, int period, std::vector<std::int32_t>& out);

// The panel: the period is MMA on daily charts, MMW otherwise; no average.
void OscMomentum(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
