#pragma once
// The multi-oscillator window and its set-up dialog as the chart window
// opens them (handed to it as links by the program's wiring).

namespace vorn {

struct Context;
class IMenuHost;
class IMultiOscChart;

// The toolbar's "mo1" and "mo2", once the chart window has chosen the set:
// shows the multi-oscillator window over that chart window (brought forward
// when it is open), clears its panels, lets pending events run and draws
// the set ctx.chartwin.MultiOscSet.
void ShowMultiOscillators(Context& ctx, IMenuHost& host, IMultiOscChart& chart);

// The set-up dialog of the two sets, modally.
void ShowMultiOscSetup(Context& ctx, IMenuHost& host);

}  // namespace vorn
