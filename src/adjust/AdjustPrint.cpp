#include "adjust/AdjustPrint.h"

#include <algorithm>

#include "adjust/AdjListRows.h"
#include "common/Context.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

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
    for (size_t c = 0; c < kAdjustPrintFractions.size(); ++c)
        report.headings.push_back(LCase(kAdjListHeadings[c]));
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(rows.size()));
    for (int r = first; r <= last; ++r) {
        const MaintenanceItem& item = rows[static_cast<size_t>(r - 1)];
        report.rows.emplace_back(item.cells.begin(), item.cells.begin() + 9);
    }
    return report;
}

void AdjustPrint(Context& ctx, IPrintSetupHost& host, const std::vector<MaintenanceItem>& rows,
                 int selFirst, int selLast, const PrinterForCopy& makePrinter) {
    auto& cs = ctx.chartsettings;
    auto& s = ctx.shell;
    if (cs.Orient != 1 && cs.Orient != 2) cs.Orient = 1;
    int first = 1, last = static_cast<int>(rows.size());
    s.PrintRange = 0;
    if (selFirst >= 1 && selLast > selFirst) {
        s.PrintRange = 1;
        first = selFirst;
        last = selLast;
    }
    s.PrintCopies = 1;
    try {
        if (!ConfirmListPrint(ctx, host, true)) return;
        const ListReport report = TakeAdjustReport(rows, first, last, TodayYmd());
        ctx.chartwin.ChtSelLoaded = 0;
        PrintEachCopy(s.PrintCopies, makePrinter,
                      [&](IPrinter& printer) { PrintListReport(ctx, printer, report); });
    } catch (const EndProgram&) {
        throw;
    } catch (const std::exception&) {
        // A failure ends the command without a word; the document was abandoned.
    }
}

}  // namespace vorn
