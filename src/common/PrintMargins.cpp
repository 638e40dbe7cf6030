/*
 * Turns the stored list margins into the usable print area and moves a printer's origin to the
 * margin corner.
 */
#include "common/PrintMargins.h"

#include "common/Context.h"
#include "platform/Numbers.h"

namespace vorn {

ListPrintArea ListPrintAreaOf(const ChartSettingsState& s, double printableWidth,
                              double printableHeight) {
    // Zero counts as never set. For example, a printable height of 12000 twips with PPBot 0 and
    // PPTop 720 gives a height of CLng(12000 x 0.9 - 720) = 10080.
    const double bottom = s.PPBot == 0 ? 0.9 : s.PPBot;
    const double right = s.PPRht == 0 ? 0.94 : s.PPRht;
    ListPrintArea a;
    a.left = s.PPLft;
    a.top = s.PPTop;
    a.width = CLng(printableWidth * right - s.PPLft);
    a.height = CLng(printableHeight * bottom - s.PPTop);
    return a;
}

ListPrintArea ApplyListPrintMargins(const ChartSettingsState& s, IPrinter& printer) {
    const double w = printer.PageWidthTwips();
    const double h = printer.PageHeightTwips();
    const ListPrintArea a = ListPrintAreaOf(s, w, h);
    // The negative origin puts (0, 0) at the margin corner, and the page size stays the scale, so
    // one unit is still one twip.
    printer.SetScale(-a.left, -a.top, w, h);
    return a;
}

}  // namespace vorn
