#pragma once
// Printing the name file grid as a list: the rows as the grid shows them
// (unsaved edits included), ten columns, the Id column left out.

#include <array>
#include <string_view>

#include "common/ListReport.h"
#include "names/NameRows.h"
#include "settings/ChartFont.h"

namespace vorn {

inline constexpr std::array<double, 10> kNamePrintFractions = {0.02, 0.08, 0.16, 0.21, 0.26,
                                                               0.31, 0.63, 0.77, 0.84, 0.95};

// Rows first..last of the grid under the title "NAME FILE", three blanks
// and the date ("05-Mar-04"), headed "Item", the grid's headings and
// "Class" and "Other Details" for the two-line ones.
ListReport TakeNameReport(const INameGrid& grid, int first, int last, std::string_view todayYmd);

// File, Print. The rows are fixed first: the selection when it spans more
// than one row (PrintRange 1), else every row. Then the Print dialog and,
// with no print font, the font dialog (SelectChartFont; Cancel in either
// prints nothing and keeps the font), and PrintCopies copies, each its own
// document numbered from page 1. An orientation that is neither portrait nor
// landscape becomes portrait. A failure says so (PrintGridSelection).
void PrintNameList(Context& ctx, IPrintSetupHost& host, const INameGrid& grid, int selFirst,
                   int selLast, const PrinterForCopy& makePrinter);

}  // namespace vorn
