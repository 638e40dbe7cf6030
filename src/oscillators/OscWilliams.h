#pragma once
// Williams %R ("WMS"): where each bar's close lies between the highest and
// the lowest price of the last P bars, smoothed over three plotted points.

#include <cstdint>
#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// True for the record types whose series carry closes only (1 close and
// volume, 2 close, 3 advance/decline): their extremes are taken from closes.
bool ClosesOnly(std::int16_t recType);

// Williams %R of every bar i from `period` on: (Hi - close) / (Hi - Lo) x 100
// over the `period` bars ending at bar i, Hi the highest high and Lo the
// lowest low (the highest and lowest close with `closesOnly`), prices of 0
// left out; 0 at the highest, 100 at the lowest. No value before bar
// `period` (bar period - 1 already has a full window but gets none), for a
// window without a non-zero high or low, nor where Hi equals Lo; none at all
// for a period below 1. `out` gets one entry per bar (its storage is reused).
void WilliamsR(std::span<const Bar> bars, int period, bool closesOnly, std::vector<OscValue>& out);

// The three-point mean of plotted positions: from the third position taken
// on, Current is the mean of the last three, rounded (halves to even);
// before that it stays as it was.
class ThreePointMean {
public:
    void Add(std::int16_t y);
    std::int16_t Current = 0;

private:
    float slots_[3] = {0, 0, 0};
    int fill_ = 0;
};

// The panel: the period is WmsA on daily charts, WmsW otherwise; O/B and O/S
// lines at 10 % and 90 % of the band; one line from the third plotted point on.
void OscWilliams(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
