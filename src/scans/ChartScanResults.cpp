/*
 * Serves the chart scan results window by ordering rows by their percentage, wording the delete
 * prompt, writing the rows to the scan chart list and printing them. SaveScan reads the name file
 * once and checks that each row's record number still holds its code before it writes the list.
 * Printing works in two layers. PrintScanResults checks the orientation and the row count and
 * hands a per-copy callback to PrintGridSelection. PrintScanReport lays out one copy from
 * ScanReportLayoutOf, shrinks any text too wide for its column and breaks pages as it goes.
 */
#include "scans/ChartScanResults.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Context.h"
#include "common/GapSort.h"
#include "common/ListReport.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// A VbError from Val, such as an overflowing number, counts as 0.
double LeadingNumber(std::string_view text) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return 0;
    }
}

}  // namespace

// Keys are taken per row index and std::greater puts the largest first. For example, the texts
// "-3", "15" and "" give the keys -3, 15 and 0 and the order 1, 2, 0.
std::vector<std::int32_t> PercentSortOrder(const std::vector<std::string>& percentTexts) {
    return GapSortOrderBy(
        static_cast<std::int32_t>(percentTexts.size()),
        [&](std::int32_t i) {
            return LeadingNumber(Trim(percentTexts[static_cast<size_t>(i)]).substr(0, 12));
        },
        std::greater<double>());
}

// For several rows, blank cells are skipped. first keeps the first non-blank code and last is
// overwritten by each one, so the codes A, blank, C give "Delete items A to C ?".
std::string DeleteRowsPrompt(const std::vector<std::string>& texts, bool oneRow) {
    if (oneRow) {
        const std::string t = texts.empty() ? "" : Trim(texts.front());
        return t.empty() ? "" : "Delete row " + t + " ?";
    }
    std::string first, last;
    for (const std::string& text : texts) {
        const std::string t = Trim(text);
        if (t.empty()) continue;
        if (first.empty()) first = t;
        last = t;
    }
    return Trim("Delete items " + first + " to " + last + " ?");
}

bool SaveScan(const FileSystem& fs, IMessages& messages, INotice& notice,
              const std::string& chtData, const std::vector<ScanListRow>& rows) {
    const std::string path = chtData + ChartListFileName(kScanListIndex);
    try {
        const std::string names = ReadFileOrEmpty(fs, NameFilePath(chtData), kNameRecordLength);
        // Only whole records are counted, so a trailing partial record is ignored. A record number
        // above count is never taken as kept.
        const auto count = static_cast<std::int32_t>(names.size() / kNameRecordLength);
        const NameCodeMap firstRecords(names);
        std::vector<ChartListRecord> list;
        list.reserve(rows.size());
        for (const ScanListRow& row : rows) {
            // The grid shows the code as the name file stores it, in whatever
            // case; the list holds it in capitals.
            const std::string stored = PadField(Trim(row.code), 6);
            const std::string code = UCase(stored);
            // The record number text is rounded and clamped to 0 through kMaxRecords16, so a stray
            // value cannot overflow the cast. A 0 fails the kept test below.
            const double found = RoundHalfEven(LeadingNumber(row.recNoText));
            const auto recNo =
                static_cast<std::int32_t>(std::clamp(found, 0.0, double(kMaxRecords16)));
            // The record the scan found, while it still holds the code.
            const bool kept = recNo >= 1 && recNo <= count &&
                              UCase(std::string_view(names).substr(
                                  size_t(recNo - 1) * kNameRecordLength + kNameCodeOffset,
                                  kNameCodeWidth)) == code;
            // When the record no longer holds the code, the code as the row shows it is looked up
            // first and then the capitals. A 0 from both means the code is gone, and the row is
            // skipped.
            std::int32_t now = kept ? recNo : firstRecords.FirstRecordOf(stored);
            if (now == 0) now = firstRecords.FirstRecordOf(code);
            if (now == 0) continue;
            ChartListRecord e;
            e.NameRecNo = static_cast<std::int16_t>(now);
            e.Code = code;
            list.push_back(std::move(e));
        }
        // Every row is gathered before this single write, so a failure while reading the name file
        // leaves the stored list unchanged.
        WriteChartList(fs, path, list);
    } catch (const VbError& e) {
        // A VbError from reading or writing ends here, and ErrorDescription supplies its text. The
        // Saved notice is then not shown.
        messages.MsgBox("The Chart Scan Results list could not be stored in " + path + " (" +
                            ErrorDescription(e.number()) + ").",
                        mb::OKOnly | mb::Exclamation, std::string(" Chart Scan"));
        return false;
    }
    notice.Show("Saved", INotice::Mode::SelfClosing);
    return true;
}

ScanReportLayout ScanReportLayoutOf(double pageWidth, double pageHeight, double textHeightR) {
    ScanReportLayout l;
    l.width = pageWidth - 1000;
    l.height = pageHeight - 1440;
    static constexpr double kAt[] = {0.10, 0.22, 0.34, 0.46, 0.58, 0.70, 0.95};
    l.x[0] = 1;
    for (size_t k = 0; k < std::size(kAt); ++k) l.x[k + 1] = RoundHalfEven(l.width * kAt[k]);
    l.lineHeight = RoundHalfEven(RoundHalfEven(textHeightR) * 1.1);
    return l;
}

void PrintScanReport(const ChartSettingsState& cs, ITaskBox& box, IBusy& busy, IPrinter& printer,
                     const ScanReport& report) {
    PrintProgress progress(box, busy, "Printer", "PRINTING ANALYSIS RESULTS -  WAIT");
    PrintDocument document(printer, FailedDocument::KeptAsPrinted);
    BeginListDocument(cs, printer);
    // Twips from 500 right of and 720 below the printable area's corner.
    const double pageWidth = printer.PageWidthTwips();
    const double pageHeight = printer.PageHeightTwips();
    printer.SetScale(-500, -720, pageWidth, pageHeight);
    const ScanReportLayout l = ScanReportLayoutOf(pageWidth, pageHeight, printer.TextHeight("R"));
    const double h = l.lineHeight;
    const std::string title2 = "ANALYSIS RESULTS  " + report.date;

    // A text that would run into the next one on its line (up to a blank's
    // width before column `next`) prints in a font small enough to end
    // there: in a large print font on a narrow page the columns are closer
    // than their headings are wide.
    const FontSpec font = printer.Font();
    // The loop estimates the fitting size from room / width, rounded down to a quarter point. It
    // steps down another quarter when the estimate equals the current size, so each pass shrinks
    // the text, and it stops at 1 point. For example, 10 point text 1200 wide in 1000 of room
    // tries 8.25 points.
    auto put = [&](size_t col, double y, const std::string& text, size_t next) {
        // A text with no next column (next is none), such as the page number or title2, prints at
        // full size whatever its width.
        if (next < l.x.size()) {
            const double room = l.x[next] - l.x[col] - printer.TextWidth(" ");
            FontSpec smaller = font;
            for (double width = printer.TextWidth(text); width > room && smaller.size > 1;
                 width = printer.TextWidth(text)) {
                smaller.size = std::max(1.0, std::floor(smaller.size * room / width * 4) / 4);
                if (smaller.size == printer.Font().size) smaller.size -= 0.25;
                printer.SetFont(smaller);
            }
        }
        PrintAt(printer, l.x[col], y, text);
        // The print font is restored after a shrunk text, so the next column starts again from the
        // full size.
        if (printer.Font().size != font.size) printer.SetFont(font);
    };
    const size_t none = l.x.size();
    int page = 1;
    auto header = [&] {
        // The page number goes at the last column. The system title runs from column 0 up to
        // column 2, where title2 starts.
        put(7, 1, "Page " + Str(static_cast<float>(page)), none);
        put(0, 1 + h * 2, "VORN Charting System ", 2);
        put(2, 1 + h * 2, title2, none);
        for (size_t k = 0; k < report.headings.size(); ++k)
            put(k, 1 + h * 3, report.headings[k], k + 1);
    };

    header();
    // y is the top of the row just printed as the page check sees it: 1
    // for the report's first row, which lies at 1 + 5h.
    std::int64_t line = 5;
    double y = 1, at = 1 + h * 5;
    const size_t n = report.rows.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t k = 0; k < report.rows[i].size(); ++k)
            put(k, at, Trim(report.rows[i][k]), k + 1);
        ++line;
        if (i + 1 == n) break;
        // A row stays on this page while the next line, 2h below y, ends above H - 720. The
        // condition i + 2 == n means that the row about to print is the last, and it always stays
        // on the page.
        if (y + 2 * h < l.height - 720 || i + 2 == n) {
            // line counts rows from 5, so the second row prints at 6h, one line below the first
            // row at 1 + 5h.
            y = static_cast<double>(line) * h;
        } else {
            printer.NewPage();
            ++page;
            header();
            // After a new page, the next row again prints at 6h, just below the headings at 1 +
            // 3h.
            line = 6;
            y = 6 * h;
        }
        at = y;
    }
    document.Finish();
}

void PrintScanResults(Context& ctx, IPrintSetupHost& host, const ScanReport& report,
                      const PrinterForCopy& makePrinter) {
    auto& cs = ctx.chartsettings;
    // The orientation is reset before the row check, so it is corrected even when nothing prints.
    if (cs.Orient != 1 && cs.Orient != 2) cs.Orient = 1;
    if (report.rows.empty()) {
        ctx.messages().MsgBox("No records to print", mb::OKOnly, std::string("Analysis Results"));
        return;
    }
    GridPrint print;
    print.caption = "Analysis Results";
    print.setUp = [&] { return ConfirmListPrint(ctx, host, false); };
    print.printCopy = [&](IPrinter& printer) {
        PrintScanReport(cs, ctx.taskBox(), ctx.busy(), printer, report);
    };
    PrintGridSelection(ctx, print, makePrinter);
}

}  // namespace vorn
