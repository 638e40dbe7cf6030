#pragma once
// The printed hit lists of the volume and parabolic scans: a bold title line
// with the page number, a bold line of column headings, and the hits two to
// a printed line (a left set and a right set of the same columns), within the
// list print margins.

#include <string>
#include <vector>

#include "platform/Picture.h"
#include "pricedata/PriceReport.h"
#include "settings/ChartFont.h"

namespace vorn {

struct Context;

struct ScanListLayout {
    std::string title;                  // "CHART SCAN 2 DATA"
    std::vector<std::string> headings;  // one a field of a hit
    std::vector<double> at;             // column positions, fractions of the usable width:
                                        // the left set, then the right set
};

// One copy as one document. The orientation is applied before the margins
// are measured. Each hit (a line of TAB-separated fields, cut at the first
// fields - 1 TABs, each trimmed) goes to the left set, the next to the right
// set of the same line. Data lines start at 4 line heights (the height of
// "R" x 1.1); a page takes left-set hits until its line count (4 after the
// header) reaches the lines that fit, so the partner of the last one opens
// the next page's first line. A failure ends the document and is raised.
void PrintScanList(Context& ctx, IPrinter& printer, const ScanListLayout& layout,
                   const std::vector<std::string>& lines);

// The Print button: an orientation that is neither portrait nor landscape
// becomes portrait; the Print dialog (Close prints nothing); the font dialog
// "Printer Font1" (5 to 12 points) when no print font is set, whose choice is
// kept for the session only (a cancelled one prints nothing); then
// PrintCopies (rounded, halves to even) copies, each its own document. A
// failure says so (PrintGridSelection).
void PrintScanLists(Context& ctx, IPrintSetupHost& host, const ScanListLayout& layout,
                    const std::vector<std::string>& lines, const PrinterForCopy& makePrinter);

}  // namespace vorn
