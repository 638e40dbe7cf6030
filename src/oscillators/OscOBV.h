#pragma once
// On-Balance Volume ("OBV"): a running total of the volume, added on a
// rising close and taken off on a falling one, drawn between its lowest and
// highest value under a grid labelled in units of ten thousand.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// The range of the counted totals; Highest below Lowest when no bar was
// counted.
struct ObvRange {
    std::int32_t Highest = 0;
    std::int32_t Lowest = 200000;
    bool Counted() const { return Highest >= Lowest; }
};

// The running total from 100000: for every bar i from 1 on whose close and
// previous close are both non-zero, plus the bar's volume when the close
// rose, minus it when it fell; such a bar counts towards the range. A bar
// with a zero close (or after one) repeats the total and is not counted.
// `out` gets one entry per bar (its storage is reused), entry i the total
// after bar i; entry 0 is 0. A total beyond 32 bits throws VbError 6.
ObvRange OnBalanceVolume(std::span<const Bar> bars, std::vector<std::int32_t>& out);

// A grid label: a total in units of ten thousand, with one decimal only when
// it is not 0, and "k" ("20.k", ".5k", "12.3k").
std::string ObvLabel(double total);

// The panel. It takes no period; "No Volume Data" stands in it when the
// total never moves. A failure is reported under the caption "OBV".
void OscOBV(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
