#pragma once
// Printing the price data grid as a plain report within the list margins: a
// header line with the price file, today's date and the page number, the
// column headings, one line a row with the nine cells at fixed fractions of
// the usable width, and a closing line "VORN Investor Software".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ListReport.h"
#include "platform/Picture.h"
#include "pricedata/PriceGrid.h"
#include "settings/ChartFont.h"

namespace vorn {

struct Context;

// Where each column starts, as a fraction of the usable width.
inline constexpr std::array<double, kPriceColumns> kReportColumnFractions = {
    0.02, 0.12, 0.23, 0.33, 0.43, 0.53, 0.62, 0.73, 0.83};

// The rows to print, taken from the grid once for every copy.
struct PriceReport {
    std::string title;  // the price file, three blanks, the date ("13-Dec-04")
    std::array<std::string, kPriceColumns> headings;
    std::vector<PriceRow> rows;
};

// The report of rows first..last as the grid holds them, headed "Item" and
// the grid's own headings of columns 2 to 9.
PriceReport TakePriceReport(const IPriceGrid& grid, int first, int last,
                            const std::string& dataFile, std::string_view todayYmd);

// Positions in twips from the margins' corner: column c at the usable width
// x its fraction, the line pitch the height of "R" (whole twips) x 1.15, both
// rounded halves to even. Line n of a page starts at n x the pitch.
struct PriceReportLayout {
    std::int32_t width = 0, height = 0;
    std::array<std::int32_t, kPriceColumns> columnX{};
    std::int32_t lineHeight = 0;
};
PriceReportLayout PriceReportLayoutOf(std::int32_t width, std::int32_t height, double textHeightR);

// Prints the report once, as one document, in the print font and
// orientation, under the notice "PRINTING" held up until the end. Each page
// has the title and "Page  n" on line 0, the headings on line 3 and rows from
// line 4 while a line starts above the usable height. The position of every
// text is set afresh, and the rows are the report's own, so events that run
// between pages change nothing. A failure abandons the document (a PDF file
// is removed) and is raised again.
void PrintPriceReport(Context& ctx, IPrinter& printer, const PriceReport& report);

// File, Print. The rows are fixed first: the selection when it spans more
// than one row (PrintRange 1), else every row. Then the Print dialog (Cancel
// prints nothing), the printer font dialog (sizes 5 to 12) when no print
// font is chosen, whose choice is kept and written under "Chart Fonts" (a
// cancelled font dialog prints nothing), and PrintCopies copies. An
// orientation that is neither portrait nor landscape becomes portrait. A
// failure says so (PrintGridSelection).
void PrintPriceData(Context& ctx, IPrintSetupHost& host, const IPriceGrid& grid, int selFirst,
                    int selLast, const std::string& dataFile, const PrinterForCopy& makePrinter);

}  // namespace vorn
