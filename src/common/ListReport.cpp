/*
 * Prints grid selections and list reports. PrintGridSelection picks the row range from the grid's
 * selection, then runs setUp, take and one print per copy inside RunPrint, which turns failures
 * into a message. PrintDocument ends or kills the printer document on the way out unless Finish
 * ran. PrintListReport places columns at fractions of the print area and pages the rows under a
 * repeated header.
 */
#include "common/ListReport.h"

#include <algorithm>

#include "common/Context.h"
#include "common/PrintMargins.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

// HalvesToEven turns 2.5 into 2. WholeAtLeastOne turns 0.7 into 1 and 3.9 into 3. One always gives
// 1.
int CopiesOf(CopyCount rule, double asked) {
    switch (rule) {
        case CopyCount::HalvesToEven:
            return static_cast<int>(RoundHalfEven(asked));
        case CopyCount::WholeAtLeastOne:
            return static_cast<int>(std::max(1.0, Int(asked)));
        case CopyCount::One:
            break;
    }
    return 1;
}

}  // namespace

bool RunPrint(Context& ctx, const std::string& caption, const std::function<void()>& print) {
    try {
        print();
        return true;
    } catch (const EndProgram&) {
        // EndProgram passes on so the program can still end. Other standard exceptions show a
        // message and give false.
        throw;
    } catch (const std::exception& e) {
        ctx.messages().MsgBox(std::string("The list could not be printed: ") + e.what(),
                              mb::OKOnly + mb::Exclamation, caption);
    }
    return false;
}

void PrintGridSelection(Context& ctx, const GridPrint& print, const PrinterForCopy& makePrinter) {
    auto& cs = ctx.chartsettings;
    auto& s = ctx.shell;
    // Any orientation other than 1 or 2 is reset to 1, which BeginListDocument prints as portrait.
    if (cs.Orient != 1 && cs.Orient != 2) cs.Orient = 1;
    // Without a grid the range is 1 to 0, and PrintRange is left as it was.
    int first = 1, last = 0;
    if (print.grid) {
        const GridRows& g = *print.grid;
        last = g.count;
        s.PrintRange = 0;
        // A selection counts only when it spans more than one row: selFirst 3 with selLast 3
        // prints every row with PrintRange 0.
        if (g.selFirst >= 1 && g.selLast > g.selFirst) {
            s.PrintRange = 1;
            first = g.selFirst;
            last = g.selLast;
        }
    }
    RunPrint(ctx, print.caption, [&] {
        // A false setUp stops before any copy. A null printer stops the remaining copies, and
        // copies below 1 print nothing.
        if (print.setUp && !print.setUp()) return;
        if (print.take) print.take(first, last);
        const int copies = CopiesOf(print.copies, s.PrintCopies);
        for (int copy = 1; copy <= copies; ++copy) {
            const std::unique_ptr<IPrinter> printer = makePrinter(copy);
            if (!printer) return;
            print.printCopy(*printer);
        }
    });
}

PrintDocument::~PrintDocument() {
    // Unless Finish ran, the document is closed as the object goes out of scope, for example when
    // an exception unwinds: killed if marked Abandoned, ended otherwise.
    if (finished_) return;
    try {
        if (onFailure_ == FailedDocument::Abandoned)
            printer_.KillDoc();
        else
            printer_.EndDoc();
    } catch (...) {
        // The printer failed already: that failure is the one raised.
    }
}

void PrintDocument::Finish() {
    // The flag is set before EndDoc, so if EndDoc throws, the destructor does not close the
    // document a second time.
    finished_ = true;
    printer_.EndDoc();
}

PrintProgress::PrintProgress(ITaskBox& box, IBusy& busy, const std::string& caption,
                             const std::string& task)
    : closeBox_(box), busy_(busy) {
    box.Show(caption);
    box.SetLabel(1, task);
}

PrintProgress::PrintProgress(Context& ctx, const std::string& caption, const std::string& task)
    : PrintProgress(ctx.taskBox(), ctx.busy(), caption, task) {}

void PrintAt(IPrinter& printer, double x, double y, const std::string& text) {
    // X is held so the text ends by the right edge, but never starts left of ScaleLeft; when the
    // text is wider than the area, the left edge wins.
    const double right = printer.ScaleLeft() + printer.ScaleWidth();
    printer.SetCurrentX(
        std::max(std::min(x, right - printer.TextWidth(text)), printer.ScaleLeft()));
    printer.SetCurrentY(y);
    printer.Print(text);
}

FontSpec BeginListDocument(const ChartSettingsState& cs, IPrinter& printer) {
    printer.SetOrientation(cs.Orient == 2 ? IPrinter::Orientation::Landscape
                                          : IPrinter::Orientation::Portrait);
    const FontSpec font{cs.CFont, Val(cs.CFontSize), cs.CFontBold, cs.CFontItalic};
    printer.SetFont(font);
    return font;
}

ListReportLayout ListReportLayoutOf(const std::vector<double>& fractions, std::int32_t width,
                                    std::int32_t height, double textHeightR) {
    ListReportLayout l;
    l.width = width;
    l.height = height;
    l.columnX.reserve(fractions.size());
    for (double f : fractions) l.columnX.push_back(CLng(width * f));
    // The text height is made whole first and then scaled, so 200 gives 230.
    l.lineHeight = CLng(CLng(textHeightR) * 1.15);
    return l;
}

void PrintListReport(Context& ctx, IPrinter& printer, const ListReport& report) {
    const auto& cs = ctx.chartsettings;
    PrintDocument document(printer, FailedDocument::Abandoned);
    FontSpec font = BeginListDocument(cs, printer);
    HeldNotice notice(ctx.notice(), "PRINTING");
    BusyGuard busy(ctx.busy());

    const ListPrintArea area = ApplyListPrintMargins(cs, printer);
    const double size = font.size;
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
        PrintAt(printer, layout.columnX[col], static_cast<double>(atLine * layout.lineHeight),
                text);
    };
    auto header = [&] {
        if (page > 1) printer.NewPage();
        setFont(true, font.italic);
        put(0, 0, report.title);
        // The page number goes in column 6 (index 5), or in the last column when there are fewer.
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
        // A new page starts as soon as the next line's top would reach the area height.
        if (line * layout.lineHeight >= layout.height) {
            ++page;
            header();
            // The window and the notice are drawn between pages.
            ctx.host().DoEvents();
        }
    }
    // The current font is kept so the bold italic closing line, printed one line below the last
    // row, does not leave the printer on that font.
    const FontSpec kept = font;
    setFont(true, true);
    put(0, ++line, "VORN Investor Software");
    printer.SetFont(kept);
    // Reached only when nothing threw, so the document is ended normally; an earlier throw leaves
    // the destructor to kill it.
    document.Finish();
}

}  // namespace vorn
