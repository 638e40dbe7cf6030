#pragma once
// Directional Movement ("DM"): the directional indicators +DI and -DI over
// the DX period, drawn as two lines on one scale from 0, optionally filled
// between, and the ADX (the DX smoothed over the ADX period) on a scale of
// its own.

#include <cstdint>
#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// One bar of the directional movement. The ratios are the bar's upward and
// downward movement over its true range; the indicators are whole percent,
// 0 where the bar has none.
struct DirMoveBar {
    float UpRatio = 0, DownRatio = 0;
    std::int16_t PlusDI = 0, MinusDI = 0, DX = 0, ADX = 0;
};

// The directional movement of bars 1 on, for a DX period p and an ADX
// period q (each at least 1, else every entry stays 0):
// - a bar moves up when its high rises by more than its low falls (and
//   rises at all), down the other way; equal moves count for neither side;
// - +DI and -DI from bar p on: the mean of the last p ratios x 100, rounded
//   down;
// - DX from bar p on: (+DI - -DI) / (+DI + -DI) x 100 rounded down, then
//   made positive (-33.3 gives 34), 0 when both indicators are 0;
// - ADX after bar p + q: the mean DX of bars p + 1 to p + q, smoothed
//   exponentially (2 / (q + 1)) in single precision and rounded to a whole
//   number (halves to even) for each bar; the smoothed value runs unrounded.
// `out` gets one entry per bar (its storage is reused); entry 0 stays 0.
void DirectionalMovement(std::span<const Bar> bars, int p, int q, std::vector<DirMoveBar>& out);

// The panel: the periods are DMA and DMXA on daily charts, DMW and DMXW
// otherwise, a period of 0 counting as 10. Nothing is drawn without bars
// after bar 0. Leaves AvgCount at BarCount.
void OscDirMove(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
