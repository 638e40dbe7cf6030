/*
 * Prints a scan's hit list. PrintScanLists gets the print dialog and, when needed, a font through
 * the host, then passes PrintGridSelection a callback that prints one copy with PrintScanList.
 * Each copy splits every hit into the layout's fields and sets the hits out in pairs across a left
 * and a right set of columns, repeating the header on each new page.
 */
#include "scans/ScanListPrint.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "common/Context.h"
#include "common/ListReport.h"
#include "common/PrintMargins.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The fields of a hit: cut at the first count - 1 TABs, each trimmed.
std::vector<std::string> FieldsOf(std::string_view line, size_t count) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t k = 0; k < count; ++k) {
        // Only the first count - 1 fields end at a TAB, and the last field takes the rest of the
        // line; a line short of TABs gives empty trailing fields, so "ABC\t1.00" with three fields
        // yields "ABC", "1.00" and "".
        const size_t tab = k + 1 < count ? line.find('\t', from) : std::string_view::npos;
        const size_t start = std::min(from, line.size());
        fields.push_back(Trim(line.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
        from = tab == std::string_view::npos ? line.size() : tab + 1;
    }
    return fields;
}

}  // namespace

void PrintScanList(Context& ctx, IPrinter& printer, const ScanListLayout& layout,
                   const std::vector<std::string>& lines) {
    const auto& cs = ctx.chartsettings;
    PrintProgress progress(ctx, "List", "PRINTING  -  WAIT");
    const size_t fields = layout.headings.size();
    PrintDocument document(printer, FailedDocument::KeptAsPrinted);
    // The orientation first, so that the margins belong to it.
    FontSpec font = BeginListDocument(cs, printer);
    const ListPrintArea area = ApplyListPrintMargins(cs, printer);
    std::vector<double> x;
    // Each position is its fraction of the usable width, rounded halves to even; layout.at lists
    // the right set's positions after the left set's.
    for (double f : layout.at) x.push_back(RoundHalfEven(area.width * f));
    // A printed line moves down by the font's own line; the data start
    // and the page check go by L.
    const double fontLine = printer.TextHeight("R");
    // A font line of 200 gives an L of 220. A usable height of 6600 then fits 30 lines, so a page
    // holds 26 left-set hits after the header's 4; an L of 0 leaves fit at 1.
    const double L = RoundHalfEven(RoundHalfEven(fontLine) * 1.1);
    const std::int64_t fit = L > 0 ? static_cast<std::int64_t>(area.height / L) : 1;

    auto put = [&](size_t k, double y, const std::string& t) { PrintAt(printer, x[k], y, t); };
    int page = 1;
    std::int64_t lineCount = 0;
    double y = 0;
    auto header = [&] {
        font.bold = true;
        printer.SetFont(font);
        put(0, 0, layout.title + "      Page  " + Str(static_cast<float>(page)));
        // The headings repeat over every position by index modulo the field count, so the right
        // set gets the same headings as the left.
        for (size_t k = 0; k < x.size(); ++k) put(k, 2 * fontLine, layout.headings[k % fields]);
        font.bold = false;
        printer.SetFont(font);
        lineCount = 4;
        y = 4 * L;
    };
    header();
    bool left = true;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = FieldsOf(line, fields);
        if (left) {
            for (size_t k = 0; k < fields; ++k) put(k, y, f[k]);
            left = false;
            if (++lineCount >= fit) {
                printer.NewPage();
                ++page;
                header();
            }
        } else {
            for (size_t k = 0; k < fields; ++k) put(fields + k, y, f[k]);
            // The line moves down only after its right-hand hit, by the font's own line height
            // rather than L.
            y += fontLine;
            left = true;
        }
    }
    document.Finish();
}

void PrintScanLists(Context& ctx, IPrintSetupHost& host, const ScanListLayout& layout,
                    const std::vector<std::string>& lines, const PrinterForCopy& makePrinter) {
    auto& cs = ctx.chartsettings;
    auto& s = ctx.shell;
    GridPrint print;
    print.caption = "Chart Scan";
    print.setUp = [&] {
        // Cleared first so that only a Close of this dialog counts as a cancel.
        s.CancelRequested = false;
        host.ShowPrintDialog();
        if (s.CancelRequested) return false;
        if (!Trim(cs.CFont).empty()) return true;
        FontChoice choice;
        choice.title = "Printer Font1";
        choice.minSize = 5;
        choice.maxSize = 12;
        const std::optional<ChosenFont> f = host.ChooseFont(choice);
        if (!f) return false;
        // Kept for the session; the settings file is not written.
        cs.CFont = f->name;
        cs.CFontSize = CStr(static_cast<float>(f->size));
        cs.CFontBold = f->bold;
        cs.CFontItalic = f->italic;
        return true;
    };
    print.printCopy = [&](IPrinter& printer) { PrintScanList(ctx, printer, layout, lines); };
    PrintGridSelection(ctx, print, makePrinter);
}

}  // namespace vorn
