#pragma once
// Printed lists in one place: the print command over a grid's rows (its
// set-up, copies and failure), the document of one copy, begun in the print
// orientation and font and ended on every path, and the plain list report: a
// title line with the page number, the column headings, one line a row with
// its cells at fixed fractions of the usable width, and a closing line "VORN
// Investor Software".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/Progress.h"

namespace vorn {

struct Context;
struct ChartSettingsState;

// ---- the print command ---------------------------------------------------------------

// How many copies the Print dialog's count gives.
enum class CopyCount {
    HalvesToEven,     // the count rounded, halves to even (2.5 gives 2, 0.4 none)
    WholeAtLeastOne,  // the whole part of the count, at least one
    One,              // one document, whatever the count
};

// The grid a print takes its rows from: its row count and its selection.
struct GridRows {
    int count = 0;
    int selFirst = 0, selLast = 0;
};

// What a list print does between the steps of PrintGridSelection.
struct GridPrint {
    std::string caption;  // the title of the message that tells of a failure
    // Rows chosen from the grid; none: the print takes what it prints itself.
    std::optional<GridRows> grid;
    // The Print dialog and the font; false prints nothing. Empty: no set-up.
    std::function<bool()> setUp;
    // After the set-up, once: the rows first..last are taken and kept for
    // every copy (events run while a copy prints).
    std::function<void(int first, int last)> take;
    // One copy on the printer of its own document, which it ends.
    std::function<void(IPrinter&)> printCopy;
    CopyCount copies = CopyCount::HalvesToEven;
};

// The one print command of the lists. An orientation that is neither
// portrait nor landscape becomes portrait. The rows are fixed first: the
// selection when it spans more than one row (PrintRange 1), else every row
// (PrintRange 0). Then the set-up, the rows taken, and the copies, each on
// the printer `makePrinter` gives for it (none ends the command). A failure
// (no printer, a printer fault, a file that cannot be written) ends the
// command: its document is ended, and the message "The list could not be
// printed: " with what failed says so, titled the print's caption.
void PrintGridSelection(Context& ctx, const GridPrint& print, const PrinterForCopy& makePrinter);

// Runs `print`; a failure is reported as PrintGridSelection reports it.
// True when the print went through.
bool RunPrint(Context& ctx, const std::string& caption, const std::function<void()>& print);

// ---- one document --------------------------------------------------------------------

// What is left of a document whose print failed midway.
enum class FailedDocument {
    Abandoned,     // KillDoc: nothing goes to the printer, a PDF file is removed
    KeptAsPrinted  // EndDoc: the pages printed so far go out
};

// Ends a printer's document on every path: Finish ends it when the print
// went through; leaving the guard without Finish (a failure on the way) ends
// it as `onFailure` says. A printer that fails again while ending a failed
// document is of no account: the first failure is the one raised.
class PrintDocument {
public:
    PrintDocument(IPrinter& printer, FailedDocument onFailure)
        : printer_(printer), onFailure_(onFailure) {}
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    void Finish();

private:
    IPrinter& printer_;
    FailedDocument onFailure_;
    bool finished_ = false;
};

// The progress box of a print, shown with its caption and task text and
// closed however the print ends, and the busy pointer meanwhile.
class PrintProgress {
public:
    PrintProgress(ITaskBox& box, IBusy& busy, const std::string& caption, const std::string& task);
    PrintProgress(Context& ctx, const std::string& caption, const std::string& task);
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

private:
    TaskBoxGuard closeBox_;
    BusyGuard busy_;
};

// Prints `text` with its top-left corner at (x, y), moved left where it
// would reach past the right edge of the printable area (the printer's scale
// spans it), but never left of its left edge.
void PrintAt(IPrinter& printer, double x, double y, const std::string& text);

// Begins a list's document: the printer takes the print orientation (Orient
// 2 landscape, else portrait) and the print font (CFont at CFontSize, bold
// and italic as set), which is returned.
FontSpec BeginListDocument(const ChartSettingsState& cs, IPrinter& printer);

// ---- the plain list report -----------------------------------------------------------

// The rows to print, taken from the grid once for every copy.
struct ListReport {
    std::string title;
    std::vector<double> fractions;  // where each column starts, of the usable width
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    // The line of "Page  n": beside the title, or the line below it.
    int pageLine = 0;
};

// Positions in twips from the margins' corner: column c at the usable width
// x its fraction, the line pitch the height of "R" (whole twips) x 1.15, both
// rounded halves to even. Line n of a page starts at n x the pitch.
struct ListReportLayout {
    std::int32_t width = 0, height = 0;
    std::vector<std::int32_t> columnX;
    std::int32_t lineHeight = 0;
};
ListReportLayout ListReportLayoutOf(const std::vector<double>& fractions, std::int32_t width,
                                    std::int32_t height, double textHeightR);

// Prints the report once, as one document, in the print font and
// orientation, under the notice "PRINTING" held up until the end. Each page
// has the title on line 0 and "Page  n" (at the sixth column) on its
// pageLine, the headings
// on line 3 and rows from line 4 while a line starts above the usable
// height. The position of every text is set afresh, and the rows are the
// report's own, so events that run between pages change nothing. A failure
// abandons the document (a PDF file is removed) and is raised again.
void PrintListReport(Context& ctx, IPrinter& printer, const ListReport& report);

}  // namespace vorn
