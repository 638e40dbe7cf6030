#pragma once
// How the menus open the page set-ups, the fonts and the colours: each shows
// its window modally over the host's frame and returns when it has closed.
//
// The chart window's menu calls ShowPageSetup ("Page Setup"), ShowChartFonts
// ("&Fonts") and ShowChartColours ("&Colours", after ending its tool mode);
// the main menu ShowChartFontsFromMain ("&Fonts") and ShowPrintMargins
// ("&Page Setup (Text)"), as do the list windows' "Page" commands.

#include "chartsettings/ChartPageSetup.h"

namespace vorn {

struct Context;
class IMenuHost;

// The chart page set-up for the chart window's pictures (Picture1's scale
// size, the oscillator panel's scale height while it is shown). Stops the
// recording of drawing steps (RecordingOff) first. Without a usable printer
// says "There is no default printer." and shows nothing.
void ShowPageSetup(Context& ctx, IMenuHost& host, ChartPictures pictures);

// The print margins of lists and grids.
void ShowPrintMargins(Context& ctx, IMenuHost& host);

// The fonts dialog for the chart window: its SAVE and Close have the chart
// window (ctx.chartwin.Window) draw the chart again.
void ShowChartFonts(Context& ctx, IMenuHost& host);
// The fonts dialog for the main window (FontsFromMain while it is open): no
// redraw.
void ShowChartFontsFromMain(Context& ctx, IMenuHost& host);

// The colours dialog (ChartCmdCode 3): leaving it by a button has the chart
// window show the current chart again (ListPos back one, then the next).
void ShowChartColours(Context& ctx, IMenuHost& host);

}  // namespace vorn
