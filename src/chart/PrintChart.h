#pragma once
// Printing a chart: the drawing record of the last chart drawn (or the
// saved chart on show) replayed on the printer, scaled from chart units to
// printer twips by the page factor Efact times the screen's twips per unit,
// texts with it, and placed by the printer scale origin SW, SH.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Picture.h"

namespace vorn {

struct Context;

// The window that asked for the print (the chart window or the
// multi-oscillator window): its caption reads "PRINTING - WAIT" while the
// page is built.
class IPrintingWindow {
public:
    virtual ~IPrintingWindow() = default;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

// The chart picture's scale size (chart units), by which the page is
// centred while no placement is stored.
struct ChartPictureSize {
    double width = 0, height = 0;
};

// The twips a chart unit (a pixel of the chart picture) stands for on the
// screen: 15, at 96 pixels an inch. The printed chart is Efact times its
// screen size whatever the printer's resolution.
inline constexpr double kScreenTwipsPerUnit = 15;

// Printer twips per chart unit, across and down: Efact times the screen's
// twips per unit.
struct PrintFactors {
    double x = 0, y = 0;
};
[[nodiscard]] PrintFactors ChartPrintFactors(float efact);

// The page factor of a placement worked out while none is stored: 1.5, or,
// for a chart of `width` by `height` units larger than the printable area
// (twips) at that size, the largest tenth that fits (0.1 at the least).
[[nodiscard]] float DefaultEfact(double width, double height, double pageWidth, double pageHeight);

// Prints the record "TCht.Tmp" of the data folder, or SavedChartFile while
// SavedChartShown, as one document of one page. Sets the orientation from
// Orient (1 or 2), works out SW and SH when either is 0 (centring the chart
// picture's size on the printable area) and a LineWidth outside 1 to 10
// becomes 2. A failure during the replay stops it with a message ("Printer
// Font" when the printer refuses a font, else "Chart Printing"); what was
// drawn before it is printed. A failure before the replay (the printer, the
// centring) passes to the caller. The document is ended, the caption given
// back and the pointer restored on every way out.
void PrintChart(Context& ctx, IPrintingWindow& frm, IPrinter& printer, ChartPictureSize chart);

// The print command's copies: PrintChart once per copy, PrintCopies times
// (rounded; none below 1), each copy a document of its own on the printer
// `printerFor` gives it (nothing: that copy and the rest are not printed).
using ChartPrinterFor = std::function<std::unique_ptr<IPrinter>(int copy)>;
void PrintChartCopies(Context& ctx, IPrintingWindow& frm, const ChartPrinterFor& printerFor,
                      ChartPictureSize chart);

}  // namespace vorn
