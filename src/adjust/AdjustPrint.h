#pragma once
// Printing the maintenance list: the rows as the grid shows them, columns 1
// to 9, under "ADJUSTMENTS LIST" and today's date.

#include <array>
#include <string_view>
#include <vector>

#include "adjust/AdjustList.h"
#include "common/ListReport.h"
#include "settings/ChartFont.h"

namespace vorn {

inline constexpr std::array<double, 9> kAdjustPrintFractions = {0.001, 0.04, 0.12, 0.23, 0.25,
                                                                0.28,  0.73, 0.81, 0.89};

// "5-Mar-2004" for "20040305": day without a leading zero, English month,
// four-digit year.
std::string AdjustPrintDate(std::string_view yyyymmdd);

// Rows first..last (1-based) under the title "ADJUSTMENTS LIST", eight
// blanks and the date, the page number on the line below, the headings in
// lower case.
ListReport TakeAdjustReport(const std::vector<MaintenanceItem>& rows, int first, int last,
                            std::string_view todayYmd);

// File, Print Adjustments List. The rows are fixed first: the selection
// when it spans more than one row, else every row. Then the Print dialog
// and, with no print font, the font dialog (5 to 12 points; its choice is
// written under "Chart Fonts"), and PrintCopies copies, each its own
// document. An orientation that is neither portrait nor landscape becomes
// portrait. A failure says so (PrintGridSelection).
void AdjustPrint(Context& ctx, IPrintSetupHost& host, const std::vector<MaintenanceItem>& rows,
                 int selFirst, int selLast, const PrinterForCopy& makePrinter);

}  // namespace vorn
