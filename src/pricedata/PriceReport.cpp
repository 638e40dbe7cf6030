/*
 * Takes the rows to print from the grid, computes column positions, and prints through the shared
 * list-report code. PrintPriceData wires a GridPrint: setUp runs the print confirmation, take
 * copies the chosen rows into a report held in this function's frame, and printCopy prints from
 * that stored report. Copies are therefore printed from what was taken, not from the live grid.
 */
#include "pricedata/PriceReport.h"

#include <algorithm>

#include "common/Context.h"
#include "common/ListReport.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

PriceReport TakePriceReport(const IPriceGrid& grid, int first, int last,
                            const std::string& dataFile, std::string_view todayYmd) {
    PriceReport report;
    report.title = dataFile + "   " + MediumDate(todayYmd);
    report.headings[0] = "Item";
    // Heading 1 is replaced by "Item"; headings 2 to 9 are read from the grid's row 0, so they
    // print as the grid shows them.
    for (int c = 2; c <= kPriceColumns; ++c) report.headings[size_t(c - 1)] = grid.Text(0, c);
    // Clamping means a range past the grid prints only existing rows, and a range with first above
    // last prints none.
    first = std::max(first, 1);
    last = std::min(last, grid.RowCount());
    // emplace_back creates the row's storage and ReadRow fills it in place.
    for (int r = first; r <= last; ++r) grid.ReadRow(r, report.rows.emplace_back());
    return report;
}

PriceReportLayout PriceReportLayoutOf(std::int32_t width, std::int32_t height, double textHeightR) {
    // The fixed column fractions are passed to the shared layout as a vector, and its column
    // positions are copied into the nine-entry array.
    const ListReportLayout list = ListReportLayoutOf(
        {kReportColumnFractions.begin(), kReportColumnFractions.end()}, width, height, textHeightR);
    PriceReportLayout l;
    l.width = list.width;
    l.height = list.height;
    std::copy(list.columnX.begin(), list.columnX.end(), l.columnX.begin());
    l.lineHeight = list.lineHeight;
    return l;
}

void PrintPriceReport(Context& ctx, IPrinter& printer, const PriceReport& report) {
    ListReport list;
    list.title = report.title;
    list.fractions.assign(kReportColumnFractions.begin(), kReportColumnFractions.end());
    list.headings.assign(report.headings.begin(), report.headings.end());
    list.rows.reserve(report.rows.size());
    // Each nine-cell row is copied into the list report's row of strings.
    for (const PriceRow& row : report.rows) list.rows.emplace_back(row.begin(), row.end());
    PrintListReport(ctx, printer, list);
}

void PrintPriceData(Context& ctx, IPrintSetupHost& host, const IPriceGrid& grid, int selFirst,
                    int selLast, const std::string& dataFile, const PrinterForCopy& makePrinter) {
    PriceReport report;
    GridPrint print;
    print.caption = "Price Data";
    print.grid = GridRows{grid.RowCount(), selFirst, selLast};
    // The lambdas capture by reference. This holds because report, grid and ctx live through
    // PrintGridSelection, which runs within this call.
    print.setUp = [&] { return ConfirmListPrint(ctx, host, false); };
    print.take = [&](int first, int last) {
        report = TakePriceReport(grid, first, last, dataFile, TodayYmd());
    };
    print.printCopy = [&](IPrinter& printer) { PrintPriceReport(ctx, printer, report); };
    print.copies = CopyCount::WholeAtLeastOne;
    PrintGridSelection(ctx, print, makePrinter);
}

}  // namespace vorn
