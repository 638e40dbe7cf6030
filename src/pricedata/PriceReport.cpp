#include "pricedata/PriceReport.h"

#include <algorithm>

#include "common/PrintMargins.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/PrintFont.h"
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
    PriceReportLayout l;
    l.width = width;
    l.height = height;
    for (size_t c = 0; c < l.columnX.size(); ++c)
        l.columnX[c] = CLng(width * kReportColumnFractions[c]);
    l.lineHeight = CLng(CLng(textHeightR) * 1.15);
    return l;
}

void PrintPriceReport(Context& ctx, IPrinter& printer, const PriceReport& report) {
    const auto& cs = ctx.chartsettings;
    try {
        printer.SetOrientation(cs.Orient == 2 ? IPrinter::Orientation::Landscape
                                              : IPrinter::Orientation::Portrait);
        HeldNotice notice(ctx.notice(), "PRINTING");
        BusyGuard busy(ctx.busy());

        const ListPrintArea area = ApplyListPrintMargins(cs, printer);
        const double size = Val(cs.CFontSize);
        FontSpec font{cs.CFont, size, cs.CFontBold, cs.CFontItalic};
        printer.SetFont(font);
        const PriceReportLayout layout =
            PriceReportLayoutOf(area.width, area.height, printer.TextHeight("R"));

        int page = 1;
        std::int64_t line = 0;
        auto setFont = [&](bool bold, bool italic) {
            font.bold = bold;
            font.italic = italic;
            font.size = size;
            printer.SetFont(font);
        };
        auto put = [&](int col, std::int64_t atLine, const std::string& text) {
            printer.SetCurrentX(layout.columnX[size_t(col - 1)]);
            printer.SetCurrentY(static_cast<double>(atLine * layout.lineHeight));
            printer.Print(text);
        };
        auto header = [&] {
            if (page > 1) printer.NewPage();
            setFont(true, font.italic);
            put(1, 0, report.title);
            put(6, 0, "Page  " + Str(static_cast<float>(page)));
            setFont(true, true);
            for (int c = 1; c <= kPriceColumns; ++c) put(c, 3, report.headings[size_t(c - 1)]);
            line = 4;
        };

        header();
        for (const PriceRow& row : report.rows) {
            setFont(false, false);
            for (int c = 1; c <= kPriceColumns; ++c) put(c, line, row[size_t(c - 1)]);
            ++line;
            if (line * layout.lineHeight >= layout.height) {
                ++page;
                header();
                // The window and the notice are drawn between pages.
                ctx.host().DoEvents();
            }
        }
        const FontSpec kept = font;
        setFont(true, true);
        put(1, ++line, "VORN Investor Software");
        printer.SetFont(kept);
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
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
        s.CancelRequested = false;
        host.ShowPrintDialog();
        if (s.CancelRequested) return;
        if (!ChoosePrintFontIfNone(ctx, host)) return;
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
