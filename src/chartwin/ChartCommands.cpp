/*
 * Holds the chart window's menu and toolbar as constant tables and hands them out as read-only
 * spans. Each menu row comes after the row it names as its parent. The toolbar rows are in button
 * order, so a button's position in the table is its index.
 */
#include "chartwin/ChartCommands.h"

#include <array>

namespace vorn {

namespace {

// The element type and count are deduced from the rows. Each top menu's row, with an empty parent,
// comes before its items, which gives File, Tools, Options and Oscillators in that order. Items
// name their menu through the parent field; smMove and smDelete name smTrend, itself an item of
// Tools, which gives one level of submenu. Renaming a row means renaming it in every child that
// names it. Only smTrend and cmParaAve are hidden. Rows may share a help topic, as cmRMO and cmRMX
// do. The caption "-" marks the separator cmuSep15.
constexpr std::array kMenu = {
    ChartMenuItem{"cmFile", "", "&File", "", 0, false},
    ChartMenuItem{"cmSaveAs", "cmFile", "&Save Chart as", "", 400, false},
    ChartMenuItem{"cmSSavedCht", "cmFile", "Show Sa&ved Chart", "", 400, false},
    ChartMenuItem{"cmPageSetup", "cmFile", "Pa&ge Setup", "F12", 440, false},
    ChartMenuItem{"cmPrintChart", "cmFile", "&Print Chart", "Ctrl+F12", 440, false},
    ChartMenuItem{"cmExit", "cmFile", "&Close", "F4", 0, false},
    ChartMenuItem{"cmTools", "", "&Tools", "", 0, false},
    ChartMenuItem{"cmChtDef", "cmTools", "&Chart Defaults", "F3", 405, false},
    ChartMenuItem{"cmStkDetails", "cmTools", "Show &Stock Details", "F11", 0, false},
    ChartMenuItem{"cmSuperimpose", "cmTools", "&Superimpose", "", 450, false},
    ChartMenuItem{"cmSplitScreen", "cmTools", "S&plit Screen", "", 450, false},
    ChartMenuItem{"cmInd", "cmTools", "&Indicators (reversal)", "F6", 450, false},
    ChartMenuItem{"cmChtScroll", "cmTools", "Chart Scroll &Bar", "F7", 0, false},
    ChartMenuItem{"cmGridLines", "cmTools", "&Grid Lines", "F5", 450, false},
    ChartMenuItem{"cmGLSpaces", "cmTools", "Grid &Line spacing ", "", 450, false},
    ChartMenuItem{"cmText", "cmTools", "&Text", "Ctrl+F8", 450, false},
    ChartMenuItem{"cmRText", "cmTools", "&Remove Text", "Ctrl+F7", 450, false},
    ChartMenuItem{"smTrend", "cmTools", "Trendlines", "", 0, true},
    ChartMenuItem{"smMove", "smTrend", "Move", "", 0, false},
    ChartMenuItem{"smDelete", "smTrend", "Delete", "", 0, false},
    ChartMenuItem{"cmRemAllTrend", "cmTools", "Remove &All Trendlines", "Ctrl+F6", 450, false},
    ChartMenuItem{"cmPFAuto", "cmTools", "Auto &Point and Figure Box Value ", "Shift+F9", 0, false},
    ChartMenuItem{"cmChtSpaces", "cmTools", "&Change Chart Spacing", "Ctrl+F5", 450, false},
    ChartMenuItem{"cmInsOuts", "cmTools", "Highlight &Outside days on Bar Chart", "Ctrl+Z", 0,
                  false},
    ChartMenuItem{"cmSLInd", "cmTools", "Stop Loss Indicator", "", 0, false},
    ChartMenuItem{"cmOptions", "", "O&ptions", "", 0, false},
    ChartMenuItem{"cmColours", "cmOptions", "&Colours", "", 460, false},
    ChartMenuItem{"cmfonts", "cmOptions", "&Fonts", "", 700, false},
    ChartMenuItem{"cmVHeight", "cmOptions", "&Volume Height", "", 460, false},
    ChartMenuItem{"cmLineWidth", "cmOptions", "&Line Width (Printing)", "", 460, false},
    ChartMenuItem{"cmBSpaces", "cmOptions", "&Blank space at end of chart", "", 460, false},
    ChartMenuItem{"cmOscillators", "", "&Oscillators", "", 0, false},
    ChartMenuItem{"cmDirect", "cmOscillators", "&Directional Movement", "Ctrl+D", 471, false},
    ChartMenuItem{"cmCoppock", "cmOscillators", "&Coppock Indicator", "Ctrl+K", 0, false},
    ChartMenuItem{"cmElderRay", "cmOscillators", "&Elder Ray", "Ctrl+E", 472, false},
    ChartMenuItem{"cmFX", "cmOscillators", "&FX", "Ctrl+F", 473, false},
    ChartMenuItem{"cmJHGrail", "cmOscillators", "Jones Holy Grail", "Ctrl+J", 0, false},
    ChartMenuItem{"cmMacD", "cmOscillators", "&MACD Histogram and Classic", "Ctrl+M", 475, false},
    ChartMenuItem{"cmMomentum", "cmOscillators", "Momen&tum", "Ctrl+T", 476, false},
    ChartMenuItem{"cmMMA", "cmOscillators", "MM&A (Multiple Moving Averages)", "Ctrl+A", 0, false},
    ChartMenuItem{"cmOBV", "cmOscillators", "OB&V (On Balance Volume)", "Ctrl+V", 474, false},
    ChartMenuItem{"cmPara", "cmOscillators", "&Parabolic", "Ctrl+P", 0, false},
    ChartMenuItem{"cmParaAve", "cmOscillators", "Parabolic on Average 1", "Ctrl+Q", 0, true},
    ChartMenuItem{"cmROC", "cmOscillators", "&ROC (Rate of Change)", "Ctrl+R", 477, false},
    ChartMenuItem{"cmROCFX", "cmOscillators", "RO&C and  FX", "Ctrl+C", 478, false},
    ChartMenuItem{"cmRMO", "cmOscillators", "RM&O (Relative Movement - all data)", "Ctrl+O", 479,
                  false},
    ChartMenuItem{"cmRMX", "cmOscillators", "RM&X (Relative Movement - chart data)", "Ctrl+X", 479,
                  false},
    ChartMenuItem{"cmRelStrength", "cmOscillators", "RS&I (Relative Strength Index)", "Ctrl+I", 480,
                  false},
    ChartMenuItem{"cmStochastic", "cmOscillators", "&Stochastic (Fast)", "Ctrl+S", 481, false},
    ChartMenuItem{"cmSlowStoch", "cmOscillators", "Stoc&hastic (Slow)", "Ctrl+H", 481, false},
    ChartMenuItem{"cmVolt", "cmOscillators", "Volatility", "Ctrl+Y", 0, false},
    ChartMenuItem{"cmWilliams", "cmOscillators", "&Williams %R", "Ctrl+W", 482, false},
    ChartMenuItem{"cmSwing", "cmOscillators", "Swin&g", "Ctrl+G", 483, false},
    ChartMenuItem{"cmuSep15", "cmOscillators", "-", "", 0, false},
    ChartMenuItem{"cmMMASet", "cmOscillators", "MMA Se&ttings", "Ctrl+B", 0, false},
    ChartMenuItem{"cmuSwingsettings", "cmOscillators", "Swi&ng Settings", "Ctrl+N", 483, false},
    ChartMenuItem{"cmuMOS", "cmOscillators", "Multi-Oscillator Display Selections", "Ctrl+U", 0,
                  false},
};

// Counting positions from 1, "new" is button 1, "fwd" is button 5 and "sZoom" is button 20.
// Inserting or moving a row shifts the index of every button after it, while each key stays with
// its tooltip.
constexpr std::array kToolbar = {
    ChartToolbarButton{"new", "Select a new chart"},
    ChartToolbarButton{"auto", "Automatic scroll through charts"},
    ChartToolbarButton{"ref", "Refresh the current chart"},
    ChartToolbarButton{"rev", "Show the previous chart"},
    ChartToolbarButton{"fwd", "Show the next chart"},
    ChartToolbarButton{"bar", "Bar chart"},
    ChartToolbarButton{"cstick", "Candlestick chart"},
    ChartToolbarButton{"lne", "Line chart"},
    ChartToolbarButton{"pf", "Point and figure chart"},
    ChartToolbarButton{"dly", "Show chart in daily format"},
    ChartToolbarButton{"wky", "Show chart in weekly format"},
    ChartToolbarButton{"mly", "Show chart in monthly format"},
    ChartToolbarButton{"grid", "Show moving grid and prices"},
    ChartToolbarButton{"tline", "Draw trendline"},
    ChartToolbarButton{"terase", "Remove trendline"},
    ChartToolbarButton{"mo1", "Show multiple oscillators - group 1"},
    ChartToolbarButton{"mo2", "Show multiple oscillators - group 2"},
    ChartToolbarButton{"fib", "Show Fibonacci retracements"},
    ChartToolbarButton{"cspace", "Change chart spaces"},
    ChartToolbarButton{"sZoom", "Enlarges a section Bar or Candlestick chart"},
};

}  // namespace

// The span views a namespace-scope constexpr array that lives for the whole program, so callers
// may keep it; no rows are copied.
std::span<const ChartMenuItem> ChartMenuTable() {
    return kMenu;
}

// Like the menu, this is a span over a static table, sized by its row count.
std::span<const ChartToolbarButton> ChartToolbarTable() {
    return kToolbar;
}

}  // namespace vorn
