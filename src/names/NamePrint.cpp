/*
 * Builds a list report from the grid's current texts and hands the printing to the shared
 * grid-print routine through callbacks that share one report.
 */
#include "names/NamePrint.h"

#include <algorithm>

#include "common/Context.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"

namespace vorn {

ListReport TakeNameReport(const INameGrid& grid, int first, int last, std::string_view todayYmd) {
    ListReport report;
    report.title = "NAME FILE   " + MediumDate(todayYmd);
    report.fractions.assign(kNamePrintFractions.begin(), kNamePrintFractions.end());
    // Only columns 1 to PFInc are taken, so the Id column never prints and the ten headings line
    // up with the ten fractions.
    for (int c = 1; c <= namecol::PFInc; ++c) {
        // Rec, Class and Details get their own headings, and the rest use the grid's row-0 texts.
        if (c == namecol::Rec)
            report.headings.emplace_back("Item");
        else if (c == namecol::Class)
            report.headings.emplace_back("Class");
        else if (c == namecol::Details)
            report.headings.emplace_back("Other Details");
        else
            report.headings.push_back(grid.Text(0, c));
    }
    // The range is clamped to the grid's rows: a first of 0 becomes 1, a last past RowCount
    // becomes RowCount, and a first above last gives no rows.
    first = std::max(first, 1);
    last = std::min(last, grid.RowCount());
    for (int r = first; r <= last; ++r) {
        auto& row = report.rows.emplace_back();
        for (int c = 1; c <= namecol::PFInc; ++c) row.push_back(grid.Text(r, c));
    }
    return report;
}

void PrintNameList(Context& ctx, IPrintSetupHost& host, const INameGrid& grid, int selFirst,
                   int selLast, const PrinterForCopy& makePrinter) {
    ListReport report;
    GridPrint print;
    print.caption = "Name File";
    print.grid = GridRows{grid.RowCount(), selFirst, selLast};
    print.setUp = [&] { return ConfirmListPrint(ctx, host, true); };
    // Each take replaces the report captured by reference, so printCopy prints whatever the most
    // recent take built, and also clears ChtSelLoaded.
    print.take = [&](int first, int last) {
        report = TakeNameReport(grid, first, last, TodayYmd());
        ctx.chartwin.ChtSelLoaded = 0;
    };
    print.printCopy = [&](IPrinter& printer) { PrintListReport(ctx, printer, report); };
    PrintGridSelection(ctx, print, makePrinter);
}

}  // namespace vorn
