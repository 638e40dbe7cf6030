/*
 * Turns the snapshot sheet on show into a printed report. TakeSnapReport copies every cell and the
 * title once per print, so all copies show the same text. SnapReportLayoutOf turns the usable area
 * and the height of "R" into a line pitch and column positions. PrintSnapshot draws pages with
 * those positions, and PrintSnapshotSheet connects these steps to the shared grid-printing flow
 * through its setUp, take and printCopy callbacks.
 */
#include "details/SnapshotPrint.h"

#include <algorithm>

#include "common/Context.h"
#include "common/ListReport.h"
#include "common/PrintMargins.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/ChartFont.h"

namespace vorn {

SnapReport TakeSnapReport(const ISnapSheet& sheet, const std::string& caption,
                          std::string_view todayYmd) {
    SnapReport report;
    report.title = caption + "  " + MediumDate(todayYmd);
    for (int r = 1; r <= sheet.RowCount(); ++r) {
        // Every row is copied, blank ones included, so blank rows keep their place as empty lines
        // in the report.
        auto& row = report.rows.emplace_back();
        for (int c = 1; c <= kSnapColumns; ++c) row[size_t(c - 1)] = sheet.Text(r, c);
    }
    return report;
}

SnapReportLayout SnapReportLayoutOf(std::int32_t width, std::int32_t height, double textHeightR) {
    SnapReportLayout l;
    l.width = width;
    l.height = height;
    // Example: a text height of 230.4 rounds to 230, and 230 × 1.3 = 299 gives the pitch.
    l.line = CInt(CInt(textHeightR) * 1.3);
    // Example: with a usable width of 10000, column 3 (fraction 0.28) is placed at 2800.
    for (size_t c = 0; c < l.x.size(); ++c) l.x[c] = CInt(width * kSnapColumnFractions[c]);
    return l;
}

namespace {

bool BoldRow(const std::array<std::string, kSnapColumns>& row) {
    // The row is indexed from 0, so the column constants have 1 taken off.
    const std::string tag = Trim(row[snapcol::Tag - 1]);
    return tag == "Name" || tag == "CURRENT HOLDINGS :" || tag == "DIVIDEND SUMMARY :" ||
           tag == "Current Holdings Totals :" || Trim(row[snapcol::Latest - 1]) == "Unit Cost";
}

}  // namespace

void PrintSnapshot(Context& ctx, IPrinter& printer, const SnapReport& report) {
    const auto& cs = ctx.chartsettings;
    ctx.chartwin.ChtSelLoaded = 0;
    PrintProgress progress(ctx, "Report Printing", "PRINTING  -  WAIT");
    PrintDocument document(printer, FailedDocument::Abandoned);
    FontSpec font = BeginListDocument(cs, printer);

    const ListPrintArea area = ApplyListPrintMargins(cs, printer);
    const SnapReportLayout l = SnapReportLayoutOf(area.width, area.height, printer.TextHeight("R"));
    auto setFont = [&](bool bold, bool italic) {
        font.bold = bold;
        font.italic = italic;
        printer.SetFont(font);
    };
    // Columns 1 and 2 start at their place, the others end there.
    auto put = [&](int col, double y, const std::string& text) {
        const double x = l.x[size_t(col - 1)];
        // Right-aligned text is moved left by its own width, which needs the font already set for
        // that text.
        PrintAt(printer, col <= snapcol::Tag ? x : x - printer.TextWidth(text), y, text);
    };

    int page = 1;
    // `line` is 64-bit, so `line * l.line` is computed without overflowing the 16-bit pitch.
    std::int64_t line = 1;
    auto header = [&] {
        // The first page is already open, so only later pages call NewPage.
        if (page > 1) printer.NewPage();
        // The title keeps the current italic setting, while the headings below are printed bold
        // and upright.
        setFont(true, font.italic);
        const std::string title = report.title + "   Page  " + Str(static_cast<float>(page));
        const double x =
            Fix(RoundHalfEven(l.width - printer.TextWidth(report.title)) / 2) - area.left;
        PrintAt(printer, x, 0, title);
        setFont(true, false);
        for (int h = 0; h < 2; ++h)
            for (int c = 1; c <= kSnapColumns; ++c) {
                const std::string text = kSnapPrintHeads[size_t(h)][size_t(c - 1)];
                // Blank heading cells are skipped, which leaves gaps between the two heading
                // lines.
                if (!Trim(text).empty()) put(c, double(3 + h) * l.line, text);
            }
        line = 5;
    };

    header();
    for (const auto& row : report.rows) {
        setFont(BoldRow(row), false);
        for (int c = 1; c <= kSnapColumns; ++c)
            if (!Trim(row[size_t(c - 1)]).empty())
                put(c, double(line * l.line), row[size_t(c - 1)]);
        ++line;
        // The check runs after each row is printed, so a row is never split across pages; the next
        // row opens the new page.
        if (line * l.line >= l.height) {
            ++page;
            header();
        }
    }
    // The font is copied before it is shrunk to size 7 so the list font can be restored after the
    // closing line.
    const FontSpec kept = font;
    font.size = 7;
    setFont(true, true);
    printer.SetCurrentX(l.x[0]);
    printer.SetCurrentY(double(line * l.line));
    printer.Print("VORN Investor Software");
    printer.SetFont(kept);
    document.Finish();
}

void PrintSnapshotSheet(Context& ctx, IPrintSetupHost& host, const ISnapSheet& sheet,
                        const std::string& caption, const PrinterForCopy& makePrinter) {
    SnapReport report;
    GridPrint print;
    print.caption = "Snapshot";
    print.setUp = [&] {
        SelectChartFont(ctx, host);
        return !ctx.shell.CancelRequested;
    };
    // The sheet is copied only when the flow takes the report, after setUp has succeeded. The copy
    // is held in `report` for every copy printed.
    print.take = [&](int, int) { report = TakeSnapReport(sheet, caption, TodayYmd()); };
    print.printCopy = [&](IPrinter& printer) { PrintSnapshot(ctx, printer, report); };
    PrintGridSelection(ctx, print, makePrinter);
}

}  // namespace vorn
