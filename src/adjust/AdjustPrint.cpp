/*
 * Builds and prints the maintenance list report. AdjustPrint gives PrintGridSelection three steps:
 * setup, a take step that fills the shared report through TakeAdjustReport, and a print step that
 * hands each copy that report. A copy prints whatever the last take stored.
 */
#include "adjust/AdjustPrint.h"

#include <algorithm>

#include "adjust/AdjListRows.h"
#include "common/Context.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

// Expects at least eight digits: "20041120" gives "20-Nov-2004". stoi drops the leading zero of
// the day, and shorter or non-digit text throws from substr or stoi.
std::string AdjustPrintDate(std::string_view ymd) {
    const int day = std::stoi(std::string(ymd.substr(6, 2)));
    const int month = std::stoi(std::string(ymd.substr(4, 2)));
    return std::to_string(day) + "-" + MonthAbbrev(month) + "-" + std::string(ymd.substr(0, 4));
}

ListReport TakeAdjustReport(const std::vector<MaintenanceItem>& rows, int first, int last,
                            std::string_view todayYmd) {
    ListReport report;
    report.title = "ADJUSTMENTS LIST        " + AdjustPrintDate(todayYmd);
    report.pageLine = 1;
    report.fractions.assign(kAdjustPrintFractions.begin(), kAdjustPrintFractions.end());
    // Only the first nine of the ten headings are used, one for each column fraction.
    for (size_t c = 0; c < kAdjustPrintFractions.size(); ++c)
        report.headings.push_back(LCase(kAdjListHeadings[c]));
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(rows.size()));
    for (int r = first; r <= last; ++r) {
        const MaintenanceItem& item = rows[static_cast<size_t>(r - 1)];
        // Only cells 1 to 9 are copied, so the tenth cell is never printed.
        report.rows.emplace_back(item.cells.begin(), item.cells.begin() + 9);
    }
    return report;
}

void AdjustPrint(Context& ctx, IPrintSetupHost& host, const std::vector<MaintenanceItem>& rows,
                 int selFirst, int selLast, const PrinterForCopy& makePrinter) {
    ctx.shell.PrintCopies = 1;
    ListReport report;
    GridPrint print;
    print.caption = "Adjustments List";
    print.grid = GridRows{static_cast<int>(rows.size()), selFirst, selLast};
    print.setUp = [&] { return ConfirmListPrint(ctx, host, true); };
    print.take = [&](int first, int last) {
        report = TakeAdjustReport(rows, first, last, TodayYmd());
        ctx.chartwin.ChtSelLoaded = 0;
    };
    print.printCopy = [&](IPrinter& printer) { PrintListReport(ctx, printer, report); };
    PrintGridSelection(ctx, print, makePrinter);
}

}  // namespace vorn
