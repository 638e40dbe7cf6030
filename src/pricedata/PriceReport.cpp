#include "pricedata/PriceReport.h"

#include <algorithm>

#include "common/Context.h"
#include "common/ListReport.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

PriceReport TakePriceReport(const IPriceGrid& grid, int first, int last,
                            const std::string& dataFile, std::string_view todayYmd) {
    PriceReport report;
    report.title = dataFile + "   " + MediumDate(todayYmd);
    report.headings[0] = "Item";
    for (int c = 2; c <= kPriceColumns; ++c) report.headings[size_t(c - 1)] = grid.Text(0, c);
    first = std::max(first, 1);
    last = std::min(last, grid.RowCount());
    for (int r = first; r <= last; ++r) grid.ReadRow(r, report.rows.emplace_back());
    return report;
}

PriceReportLayout PriceReportLayoutOf(std::int32_t width, std::int32_t height, double textHeightR) {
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
    for (const PriceRow& row : report.rows) list.rows.emplace_back(row.begin(), row.end());
    PrintListReport(ctx, printer, list);
}

void PrintPriceData(Context& ctx, IPrintSetupHost& host, const IPriceGrid& grid, int selFirst,
                    int selLast, const std::string& dataFile, const PrinterForCopy& makePrinter) {
    auto& cs = ctx.chartsettings;
    auto& s = ctx.shell;
    if (cs.Orient != 1 && cs.Orient != 2) cs.Orient = 1;
    // The rows are fixed before the dialog and kept for every copy.
    int first = 1, last = grid.RowCount();
    s.PrintRange = 0;
    if (selFirst >= 1 && selLast > selFirst) {
        s.PrintRange = 1;
        first = selFirst;
        last = selLast;
    }
    try {
        if (!ConfirmListPrint(ctx, host, false)) return;
        const PriceReport report = TakePriceReport(grid, first, last, dataFile, TodayYmd());
        const int copies = static_cast<int>(std::max(1.0, Int(s.PrintCopies)));
        for (int copy = 1; copy <= copies; ++copy) {
            const std::unique_ptr<IPrinter> printer = makePrinter(copy);
            if (!printer) return;
            PrintPriceReport(ctx, *printer, report);
        }
    } catch (const EndProgram&) {
        throw;
    } catch (const std::exception&) {
        // A failure ends the command without a word; the document was abandoned.
    }
}

}  // namespace vorn
