#pragma once
// The chart settings area's windows as the rest of the program opens them:
// the main menu's "Chart De&faults List" (F6), "&Fonts" and "&Page Setup
// (Text)", and the entries the chart selection and the chart window call
// (the page set-up, fonts and colours ones in PageAndFontWindows.h).

#include <cstdint>

#include "chartsettings/ChartDefaults.h"

namespace vorn {

struct Context;
class IMenuHost;

// Wires "mnuChartDefaults" (the chart defaults dialog for the main window),
// "mnFnts" and "mnTPSU".
void WireChartSettingsMenu(Context& ctx, IMenuHost& host);

// Shows the chart defaults dialog for its opener, after storing the opener's
// code in ChartCmdCode: chtdef::FromMainWindow (999) in the child area
// without waiting (brought forward when it is open already);
// chtdef::FromSelection (777) and chtdef::FromChartWindow (888) modally.
// For 777, SAVE sets the selection's two average boxes through
// `setSelectionAverage`; for 888, SAVE and Close have the chart window
// (ctx.chartwin.Window) draw the chart again. ChartCmdCode is 0 once SAVE or
// Close has ended it.
void ShowChartDefaults(Context& ctx, IMenuHost& host, ChartCommand callerCode,
                       SelectionAverageFn setSelectionAverage = {});

// Shows the oscillator settings box modally and, when OK accepted its
// periods, has the chart window (ctx.chartwin.Window) lay out its panel and
// draw the oscillator of ctx.chartwin.OscCode. On a point-and-figure chart
// it asks for the box value instead: ctx.chartwin.PFBoxValue holds the value
// typed, or PFAuto is on (and "cmPFAuto" ticked) after Auto.
void ShowOscSettings(Context& ctx, IMenuHost& host);

}  // namespace vorn
