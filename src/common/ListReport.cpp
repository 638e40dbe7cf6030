#include "common/ListReport.h"

#include <algorithm>

#include "common/Context.h"
#include "common/PrintMargins.h"
#include "platform/Numbers.h"

namespace vorn {

ListReportLayout ListReportLayoutOf(const std::vector<double>& fractions, std::int32_t width,
                                    std::int32_t height, double textHeightR) {
    ListReportLayout l;
    l.width = width;
    l.height = height;
    l.columnX.reserve(fractions.size());
    for (double f : fractions) l.columnX.push_back(CLng(width * f));
    l.lineHeight = CLng(CLng(textHeightR) * 1.15);
    return l;
}

void PrintListReport(Context& ctx, IPrinter& printer, const ListReport& report) {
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
        const ListReportLayout layout =
            ListReportLayoutOf(report.fractions, area.width, area.height, printer.TextHeight("R"));
        const size_t columns = layout.columnX.size();

        int page = 1;
        std::int64_t line = 0;
        auto setFont = [&](bool bold, bool italic) {
            font.bold = bold;
            font.italic = italic;
            font.size = size;
            printer.SetFont(font);
        };
        auto put = [&](size_t col, std::int64_t atLine, const std::string& text) {
            printer.SetCurrentX(layout.columnX[col]);
            printer.SetCurrentY(static_cast<double>(atLine * layout.lineHeight));
            printer.Print(text);
        };
        auto header = [&] {
            if (page > 1) printer.NewPage();
            setFont(true, font.italic);
            put(0, 0, report.title);
            put(std::min<size_t>(5, columns - 1), report.pageLine,
                "Page  " + Str(static_cast<float>(page)));
            setFont(true, true);
            for (size_t c = 0; c < columns && c < report.headings.size(); ++c)
                put(c, 3, report.headings[c]);
            line = 4;
        };

        header();
        for (const std::vector<std::string>& row : report.rows) {
            setFont(false, false);
            for (size_t c = 0; c < columns && c < row.size(); ++c) put(c, line, row[c]);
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
        put(0, ++line, "VORN Investor Software");
        printer.SetFont(kept);
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
}

void PrintEachCopy(double copies, const PrinterForCopy& makePrinter,
                   const std::function<void(IPrinter&)>& printOne) {
    const double rounded = RoundHalfEven(copies);
    for (int copy = 1; copy <= rounded; ++copy) {
        const std::unique_ptr<IPrinter> printer = makePrinter(copy);
        if (!printer) return;
        printOne(*printer);
    }
}

}  // namespace vorn
