#pragma once
// A grid printed as a plain list within the list margins: a title line with
// the page number, the column headings, one line a row with its cells at
// fixed fractions of the usable width, and a closing line "VORN Investor
// Software".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace vorn {

struct Context;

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

// A printer for each copy (1, 2, ...): each copy is its own document.
// Nothing when the user gave up choosing one.
using PrinterForCopy = std::function<std::unique_ptr<IPrinter>(int copy)>;

// Prints the copies asked for (rounded, halves to even), each by `printOne`
// on its own document from `makePrinter`; a copy without a printer ends the
// run.
void PrintEachCopy(double copies, const PrinterForCopy& makePrinter,
                   const std::function<void(IPrinter&)>& printOne);

}  // namespace vorn
